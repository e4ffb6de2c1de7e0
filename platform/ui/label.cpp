/*
 * Registers the label and answers size questions through the UiService's layout, the same
 * LayoutLabel call the painter draws from, so measured and drawn wrapping agree at equal widths.
 */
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

// Without the interface service there is no font: half a font size per character, one line.
Vector2 Estimate(const Label& label) {
  size_t count = 0;
  // Counts code points, not bytes, and includes any colour tags: 10 characters at size 36 and
  // spacing 1 give 180 by 36.
  for (size_t pos = 0; pos < label.text.size(); ++count)
    NextCodePoint(label.text, pos);
  return {static_cast<float>(count) * label.fontSize * 0.5f, label.fontSize * label.lineSpacing};
}

}  // namespace

Vector2 Label::PreferredSize(float width) const {
  UiService* ui = GetWorld().GetService<UiService>();
  return ui ? ui->LayoutLabel(*this, width).size : Estimate(*this);
}

int Label::LineCount() const {
  UiService* ui = GetWorld().GetService<UiService>();
  // Uses the element's current width, so the answer can change when the rectangle does.
  return ui ? ui->LayoutLabel(*this, ElementRect(Owner()).width).LineCount() : 1;
}

}  // namespace diner
