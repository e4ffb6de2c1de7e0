/*
 * Scrolls a content rectangle inside the owner's rectangle. Drags and wheel notches become changes
 * of one stored fraction, and ApplyPosition() turns that fraction into the content's offset. The
 * hidden height is measured anew on each use, so the fraction keeps its meaning when either
 * rectangle changes size.
 */
#include "platform/ui/scroll_view.h"

#include <cmath>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

namespace diner {

DINER_REGISTER(ScrollView) {
  type.Base<Component>()
      .Field("content", &ScrollView::content)
      .Field("vertical", &ScrollView::vertical)
      .Field("clip", &ScrollView::clip)
      .Field("wheelStep", &ScrollView::wheelStep)
      .State("verticalNormalizedPosition", &ScrollView::VerticalNormalizedPosition)
      .Operation("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition);
}

float ScrollView::VerticalNormalizedPosition() const {
  return position_;
}

void ScrollView::SetVerticalNormalizedPosition(float p) {
  // NaN and infinities go to the top, since clamping alone would not reliably remove a NaN.
  position_ = Clamp01(std::isfinite(p) ? p : 1.0f);
  ApplyPosition();
}

float ScrollView::HiddenHeight() const {
  const RectTransform* c = content.Get();
  if (!c) return 0;
  return std::max(0.0f, c->Rect().height - ElementRect(Owner()).height);
}

void ScrollView::ApplyPosition() {
  RectTransform* c = content.Get();
  if (!c) return;
  const UiRect view = ElementRect(Owner());
  const UiRect rect = c->Rect();
  const float hidden = std::max(0.0f, rect.height - view.height);
  // Position 1 puts the content's top at the view's top; 0 its bottom at the view's bottom.
  const float top = view.YMax() + (1.0f - position_) * hidden;
  // Shifting by the remaining distance works for whatever anchors and pivot the content has, and a
  // repeat call moves nothing. With view 400, content 1000 and position 0.5, the content's top
  // ends 300 above the view's.
  c->anchoredPosition.y += top - rect.YMax();
}

void ScrollView::OnDrag(const PointerEvent& e) {
  if (!vertical) return;
  const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
  const float hidden = HiddenHeight();
  if (!canvas || hidden <= 0) return;
  // Dragging up pulls the content up, towards its bottom.
  SetVerticalNormalizedPosition(position_ - e.delta.y / canvas->ScaleFactor() / hidden);
}

// The hidden height is the divisor, so content that fits is left alone. With 600 hidden and a
// wheelStep of 60, one notch moves the position by 0.1.
void ScrollView::Update() {
  const float notches = GetWorld().input.ScrollDelta();
  const float hidden = HiddenHeight();
  if (!vertical || !hovered_ || notches == 0 || hidden <= 0) return;
  // Turning the wheel away from the player shows what lies above.
  SetVerticalNormalizedPosition(position_ + notches * wheelStep / hidden);
}

}  // namespace diner
