/*
 * Turns anchors, pivot, offset and size delta into rectangles by walking up the object's parents.
 * Rect() asks ParentRect(), which goes through ElementRect() back to the parent's Rect(), until a
 * Canvas or the end of the chain supplies the outermost rectangle. Place() does the arithmetic,
 * and the setters solve it backwards for sizeDelta. No result is stored, so a changed ancestor
 * shows in the next call.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/type_builder.h"
#include "platform/ui/canvas.h"

namespace diner {

DINER_REGISTER(RectTransform) {
  type.Base<Component>()
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Operation("SetHeight", &RectTransform::SetHeight);
}

namespace {

constexpr UiRect kNoCanvasRect{0, 0, 1920, 1080};

}  // namespace

UiRect RectTransform::Place(const UiRect& parent, Vector2 aMin, Vector2 aMax, Vector2 pivot,
                            Vector2 position, Vector2 sizeDelta) {
  const float x0 = parent.x + parent.width * aMin.x, x1 = parent.x + parent.width * aMax.x;
  const float y0 = parent.y + parent.height * aMin.y, y1 = parent.y + parent.height * aMax.y;
  // A negative sizeDelta shrinks the span, but not below zero: a span of 200 with -300 gives width
  // 0.
  const float w = std::max(0.0f, x1 - x0 + sizeDelta.x);
  const float h = std::max(0.0f, y1 - y0 + sizeDelta.y);
  // The reference point lies between the anchors at the pivot's fraction. In a 1920 wide parent
  // with anchors and pivot at 0.5 and size 200, px is 960 and the left edge 860.
  const float px = x0 + (x1 - x0) * pivot.x + position.x;
  const float py = y0 + (y1 - y0) * pivot.y + position.y;
  return {px - w * pivot.x, py - h * pivot.y, w, h};
}

UiRect ElementRect(const GameObject& object) {
  if (const Canvas* canvas = object.GetComponent<Canvas>()) return canvas->Rect();
  if (const RectTransform* rt = object.GetComponent<RectTransform>()) return rt->Rect();
  return object.Parent() ? ElementRect(*object.Parent()) : kNoCanvasRect;
}

UiRect RectTransform::ParentRect() const {
  const GameObject* parent = Owner().Parent();
  return parent ? ElementRect(*parent) : kNoCanvasRect;
}

UiRect RectTransform::Rect() const {
  if (const Canvas* canvas = Owner().GetComponent<Canvas>()) return canvas->Rect();
  return Place(ParentRect(), anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
}

UiRect RectTransform::WindowRect() const {
  const UiRect r = Rect();
  const Canvas* canvas = GetCanvas();
  if (!canvas) return r;
  // Canvas y grows upwards and window y downwards, so the corner to convert is at YMax().
  const Vector2 topLeft = canvas->CanvasToWindow({r.x, r.YMax()});
  const float scale = canvas->ScaleFactor();
  return {topLeft.x, topLeft.y, r.width * scale, r.height * scale};
}

Canvas* RectTransform::GetCanvas() const {
  return Owner().GetComponentInParent<Canvas>();
}

Vector2 RectTransform::Size() const {
  const UiRect r = Rect();
  return {r.width, r.height};
}

void RectTransform::SetSize(Vector2 size) {
  const UiRect p = ParentRect();
  // Place() solved for sizeDelta: anchors 0 and 1 in a 1000 wide parent, with 800 wanted, give
  // -200.
  sizeDelta = {size.x - p.width * (anchorMax.x - anchorMin.x),
               size.y - p.height * (anchorMax.y - anchorMin.y)};
}

void RectTransform::SetHeight(float height) {
  const UiRect p = ParentRect();
  sizeDelta.y = height - p.height * (anchorMax.y - anchorMin.y);
}

}  // namespace diner
