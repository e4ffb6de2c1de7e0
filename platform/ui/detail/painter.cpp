/*
 * Walks each canvas tree from its owner down and emits shapes and glyphs into one draw list. Build
 * resets the list, then Walk passes an ElementState with rectangle, clip and alpha from parent to
 * child, and DrawElement turns each element into FillRect, image and DrawLayout calls. Coordinates
 * stay in canvas units with y upwards until ToPixels scales and flips them. Emission order is the
 * layering, so dropdown lists found open are collected in openLists_ and drawn after their
 * canvas's tree. Shapes and text rely on the atlas texture staying bound outside the image branch.
 */
#include "platform/ui/detail/painter.h"

#include "platform/core/world.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/detail/font_atlas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "platform/ui/ui_service.h"

namespace diner::detail {

namespace {

ImU32 ToU32(Color c, float alpha) {
  // Clamps before scaling, because an out-of-range channel would spill into its neighbours in the
  // packed value; adding 0.5 rounds to nearest, so 0.5 becomes 128.
  const auto byte = [](float v) { return static_cast<ImU32>(Clamp01(v) * 255.0f + 0.5f); };
  return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

bool Visible(Color c, float alpha) {
  // The limit is about half of one 8-bit alpha step, so what is skipped would hardly show.
  return c.a * alpha > 0.002f;
}

bool Overlaps(const UiRect& a, const UiRect& b) {
  // Inclusive comparisons: rectangles that merely touch, or have no size, still count as
  // overlapping.
  return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

}  // namespace

// list_ keeps the address of shared_, which is declared before it; values Build writes into
// shared_ therefore reach the list without further wiring.
Painter::Painter(UiService& ui, FontAtlas& font, ElementTypes& types)
    : ui_(ui), font_(font), types_(types), list_(&shared_) {}

void Painter::Build(const std::vector<Canvas*>& canvases, int width, int height, float time) {
  // Ids in the previous list index this vector, so that list must not be rendered once a new Build
  // has begun.
  textures_.clear();
  openLists_.clear();
  time_ = time;
  shared_.Font = const_cast<ImFont*>(&font_.Font());
  shared_.FontSize = FontAtlas::kBaseSize;
  // Plain fills sample this white pixel of the atlas, which lets them share a texture with the
  // glyphs.
  shared_.TexUvWhitePixel = font_.Atlas().TexUvWhitePixel;
  shared_.ClipRectFullscreen = ImVec4(0, 0, static_cast<float>(width), static_cast<float>(height));
  // Must be set before the reset below, which copies these flags into the list. The flag lets the
  // list grow past the 65536 vertices a 16-bit index can address.
  shared_.InitialFlags = ImDrawListFlags_AllowVtxOffset;
  list_._ResetForNewFrame();
  list_.PushClipRectFullScreen();
  list_.PushTextureID(reinterpret_cast<ImTextureID>(kAtlasTexture));

  for (const Canvas* canvas : canvases) {
    const int screenWidth = std::max(1, canvas->GetWorld().screen.Width());
    Frame f;
    // Canvas units to screen pixels, then screen to window: a factor of 1.5 with a 1280-wide
    // screen in a 2560-wide window gives 3. The max above avoids a division by zero.
    f.scale = canvas->ScaleFactor() * static_cast<float>(width) / static_cast<float>(screenWidth);
    f.height = static_cast<float>(height);
    Walk(canvas->Owner(), CanvasState(*canvas), f);
    // Drawn before the next canvas is walked, so a later canvas still covers this one's open
    // lists.
    for (const Dropdown* d : openLists_)
      DrawOpenList(*d, f);
    openLists_.clear();
  }
  list_._PopUnusedDrawCmd();
}

void Painter::Walk(const GameObject& object, const ElementState& parent, const Frame& f) {
  const ElementParts parts = PartsOf(object, types_);
  const ElementState s = Enter(parent, parts);
  if (s.alpha <= 0) return;  // a faded-out group hides its whole tree
  // An element outside the clip is skipped, but its children are still visited since they may lie
  // elsewhere.
  if (Overlaps(s.rect, s.clip)) DrawElement(parts, s, f);
  if (&object == ui_.PadFocused()) DrawFocusFrame(s.rect, f);
  if (object.ChildCount() == 0) return;

  ElementState inner = s;
  inner.clip = ChildClip(s, parts);
  // Pushing a clip can split the draw command, so it is done just where the clip really changes.
  // The same flag guards the pop and keeps the stack balanced.
  const bool clips = !(inner.clip == s.clip);
  if (clips)
    list_.PushClipRect(ToPixels(inner.clip.x, inner.clip.YMax(), f),
                       ToPixels(inner.clip.XMax(), inner.clip.y, f), true);
  for (const auto& child : object.Children())
    if (child->ActiveSelf() && !child->IsDestroying()) Walk(*child, inner, f);
  if (clips) list_.PopClipRect();
}

void Painter::DrawFocusFrame(const UiRect& r, const Frame& f) {
  constexpr float kMargin = 6;  // canvas units outside the element
  const ImU32 colour = ToU32(Color(1, 0.85f, 0.4f, 1), 1);
  // The top edge (YMax) goes first because ToPixels flips y: in a 1080-pixel window at scale 2, y
  // = 100 lands at 880. The stroke is 4 canvas units but at least 2 pixels.
  list_.AddRect(ToPixels(r.x - kMargin, r.YMax() + kMargin, f),
                ToPixels(r.XMax() + kMargin, r.y - kMargin, f), colour, 0, 0,
                std::max(2.0f, 4 * f.scale));
}

void Painter::FillRect(const UiRect& r, Color c, const Frame& f) {
  // Passes alpha 1, so callers must already have multiplied the element's alpha into the colour.
  list_.AddRectFilled(ToPixels(r.x, r.YMax(), f), ToPixels(r.XMax(), r.y, f), ToU32(c, 1));
}

// The parts are drawn back to front: the image is the backdrop and the label comes last, on top of
// the other visuals of the same object.
void Painter::DrawElement(const ElementParts& p, const ElementState& s, const Frame& f) {
  const UiRect& r = s.rect;
  if (const Image* image = p.image) {
    Color c = image->color;
    if (p.button) c = c * p.button->CurrentTint();
    if (Visible(c, s.alpha)) {
      if (image->texture) {
        textures_.push_back(image->texture.ptr);
        // The id follows from the slot just filled: the first image has index 0 and gets id 2. A
        // texture used by two images takes two slots.
        const intptr_t id = kFirstImage + static_cast<intptr_t>(textures_.size()) - 1;
        list_.PushTextureID(reinterpret_cast<ImTextureID>(id));
        list_.AddImage(reinterpret_cast<ImTextureID>(id), ToPixels(r.x, r.YMax(), f),
                       ToPixels(r.XMax(), r.y, f), ImVec2(0, 0), ImVec2(1, 1), ToU32(c, s.alpha));
        list_.PopTextureID();
      } else {
        FillRect(r, c * Color(1, 1, 1, s.alpha), f);
      }
    }
  }
  if (const Slider* slider = p.slider) {
    const float t = slider->NormalizedValue();
    // The track is the middle 40% of the height and the handle a square of 80%, centred on the end
    // of the fill. With width 200, height 20 and t 0.25, the fill is 50 wide and the handle runs
    // from 42 to 58; at t 0 it sticks out 8 to the left.
    const UiRect track{r.x, r.y + r.height * 0.3f, r.width, r.height * 0.4f};
    FillRect(track, slider->trackColor * Color(1, 1, 1, s.alpha), f);
    FillRect({track.x, track.y, track.width * t, track.height},
             slider->fillColor * Color(1, 1, 1, s.alpha), f);
    const float handle = r.height * 0.8f;
    FillRect({r.x + r.width * t - handle * 0.5f, r.y + r.height * 0.1f, handle, handle},
             slider->handleColor * Color(1, 1, 1, s.alpha), f);
  }
  if (const Dropdown* dropdown = p.dropdown) {
    FillRect(r, dropdown->backgroundColor * Color(1, 1, 1, s.alpha), f);
    const float pad = dropdown->fontSize * 0.4f;
    DrawText({{dropdown->SelectedText(), dropdown->textColor}}, dropdown->fontSize,
             TextAnchor::MiddleLeft, {r.x + pad, r.y, r.width - pad * 3, r.height}, s.alpha, f);
    const float a = dropdown->fontSize * 0.3f;
    const Vector2 c{r.XMax() - pad - a, r.Center().y};
    list_.AddTriangleFilled(ToPixels(c.x - a, c.y + a * 0.5f, f),
                            ToPixels(c.x + a, c.y + a * 0.5f, f), ToPixels(c.x, c.y - a * 0.5f, f),
                            ToU32(dropdown->textColor, s.alpha));
    // Deferred, because drawing now would put the list under later siblings and inside the current
    // scroll clip.
    if (dropdown->IsOpen()) openLists_.push_back(dropdown);
  }
  if (const TextInput* input = p.input) {
    FillRect(r, input->backgroundColor * Color(1, 1, 1, s.alpha), f);
    const float pad = input->fontSize * 0.3f;
    const UiRect inner{r.x + pad, r.y, std::max(0.0f, r.width - pad * 2), r.height};
    const bool focused = input->IsFocused();
    // The placeholder gives way as soon as the field has focus, even while it is empty.
    const bool showPlaceholder = input->text.empty() && !focused;
    const TextRun run{showPlaceholder ? input->placeholder : input->text,
                      showPlaceholder ? input->placeholderColor : input->textColor};
    const TextLayout layout = ui_.LayoutText({run}, input->fontSize, 0);
    // The caret's distance from the text's start, to keep it in view.
    float caretX = 0;
    if (!showPlaceholder) {
      size_t index = 0;
      // Caret() is a byte offset while glyphs are per code point, so the bytes before the caret
      // are decoded to count them: after "é" the offset is 2 but the index is 1.
      for (size_t pos = 0; pos < input->Caret() && pos < input->text.size(); ++index)
        NextCodePoint(input->text, pos);
      for (size_t k = 0; k < index && k < layout.glyphs.size(); ++k)
        caretX += layout.glyphs[k].advance;
    }
    // The text slides left by however far the caret lies beyond the box: 250 in a width of 200
    // gives 50.
    const float scroll = std::max(0.0f, caretX - inner.width);
    list_.PushClipRect(ToPixels(inner.x, inner.YMax(), f), ToPixels(inner.XMax(), inner.y, f),
                       true);
    DrawLayout(layout, input->fontSize, TextAnchor::MiddleLeft,
               {inner.x - scroll, inner.y, inner.width + scroll, inner.height}, s.alpha, f);
    // Half a second on, half a second off.
    if (focused && static_cast<int>(time_ * 2.0f) % 2 == 0) {
      const float x = inner.x + caretX - scroll;
      const float h = input->fontSize * 0.5f;
      FillRect({x, r.Center().y - h, std::max(1.0f, input->fontSize * 0.06f), h * 2},
               input->textColor * Color(1, 1, 1, s.alpha), f);
    }
    list_.PopClipRect();
  }
  if (const Label* label = p.label; label && !label->text.empty())
    DrawLayout(ui_.LayoutLabel(*label, r.width), label->fontSize, label->alignment, r, s.alpha, f);
}

void Painter::DrawText(const std::vector<TextRun>& runs, float fontSize, TextAnchor anchor,
                       const UiRect& rect, float alpha, const Frame& f) {
  if (runs.empty() || alpha <= 0) return;
  DrawLayout(ui_.LayoutText(runs, fontSize, 0), fontSize, anchor, rect, alpha, f);
}

void Painter::DrawLayout(const TextLayout& layout, float fontSize, TextAnchor anchor,
                         const UiRect& rect, float alpha, const Frame& f) {
  const int a = static_cast<int>(anchor);
  // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, hence row 1,
  // column 2.
  const int row = a / 3, column = a % 3;
  const float top = row == 0   ? rect.YMax()
                    : row == 1 ? rect.Center().y + layout.size.y * 0.5f
                               : rect.y + layout.size.y;
  const float pixelSize = fontSize * f.scale;
  const ImFont& font = font_.Font();
  for (const GlyphPlacement& g : layout.glyphs) {
    if (g.codePoint == ' ' || g.codePoint == '\t' || !Visible(g.color, alpha)) continue;
    // Column 0, 1 or 2 takes none, half or all of the line's free width: a 100-wide line centred
    // in 300 starts at 100.
    const float left = rect.x + (rect.width - layout.lineWidths[g.line]) * 0.5f * column;
    const float lineTop = top - layout.lineHeight * static_cast<float>(g.line);
    // ImWchar is 16 bits by default, so higher code points become the replacement character
    // instead of being cut to an unrelated one.
    const char32_t cp = g.codePoint > 0xffff ? 0xfffd : g.codePoint;
    font.RenderChar(&list_, pixelSize, ToPixels(left + g.x, lineTop, f), ToU32(g.color, alpha),
                    static_cast<ImWchar>(cp));
  }
}

// Runs outside the walk, so neither scroll clips nor the fade alpha of the dropdown's parents
// apply here.
void Painter::DrawOpenList(const Dropdown& dropdown, const Frame& f) {
  const float pad = dropdown.fontSize * 0.4f;
  for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i) {
    const UiRect r = dropdown.OptionRect(i);
    const bool lit = i == dropdown.HoveredOption() || i == dropdown.value;
    FillRect(r, lit ? dropdown.highlightColor : dropdown.backgroundColor, f);
    DrawText({{dropdown.options[i], dropdown.textColor}}, dropdown.fontSize, TextAnchor::MiddleLeft,
             {r.x + pad, r.y, r.width - pad * 2, r.height}, 1, f);
  }
}

}  // namespace diner::detail
