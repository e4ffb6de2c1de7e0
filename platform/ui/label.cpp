#include "platform/ui/label.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/ui_service.h"

namespace diner {

DINER_REGISTER(Label) {
  type.Base<Component>()
      .Field("text", &Label::text)
      .Field("fontSize", &Label::fontSize)
      .Field("color", &Label::color)
      .Field("alignment", &Label::alignment)
      .Field("wrap", &Label::wrap)
      .Field("richText", &Label::richText)
      .Field("lineSpacing", &Label::lineSpacing)
      .Field("raycastTarget", &Label::raycastTarget)
      .Operation("SetText", &Label::SetText);
}

namespace {

TextLayout Lay(const Label& label, float width) {
  std::vector<TextRun> runs = label.richText ? ParseRichText(label.text, label.color)
                                             : std::vector<TextRun>{{label.text, label.color}};
  UiService* ui = label.GetWorld().GetService<UiService>();
  const float wrapWidth = label.wrap ? width : 0;
  if (ui) return ui->LayoutText(runs, label.fontSize, wrapWidth, label.lineSpacing);
  // Without the interface service there is no font: half a font size per character.
  TextLayout out;
  out.lineHeight = label.fontSize * label.lineSpacing;
  size_t count = 0;
  for (const TextRun& r : runs)
    for (size_t pos = 0; pos < r.text.size(); ++count)
      NextCodePoint(r.text, pos);
  out.lineWidths.push_back(static_cast<float>(count) * label.fontSize * 0.5f);
  out.size = {out.lineWidths[0], out.lineHeight};
  return out;
}

}  // namespace

Vector2 Label::PreferredSize(float width) const {
  return Lay(*this, width).size;
}

int Label::LineCount() const {
  return Lay(*this, ElementRect(Owner()).width).LineCount();
}

}  // namespace diner
