/*
 * Keeps a number within its limits and reports changes to it. Pointer presses and drags are turned
 * into a fraction of the slider's width, then go through SetValue() like a change made from code.
 * Constrain() decides the stored number on both setting paths, with or without notification.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/value_event.h"

namespace diner {

DINER_REGISTER(Slider) {
  type.Base<Component>()
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("value", &Slider::value)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("interactable", &Slider::interactable)
      .Field("onValueChangedCalls", &Slider::onValueChangedCalls)
      .Field("trackColor", &Slider::trackColor)
      .Field("fillColor", &Slider::fillColor)
      .Field("handleColor", &Slider::handleColor)
      .Operation("SetValue", &Slider::SetValue);
}

// The limits may be given in either order: with minValue 10 and maxValue 0, -3 becomes 0. A value
// that is not finite becomes the lower limit.
float Slider::Constrain(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = lo;
  v = Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  const float next = Constrain(v);
  // Compared after constraining, so a drag from 2.9 to 3.2 with wholeNumbers stays at 3 and tells
  // nobody.
  if (next == value) return;
  // Stored first, so listeners that read the slider see the new value. A listener may set another;
  // the authored calls below then read that one.
  value = next;
  onValueChanged.Invoke(value);
  InvokeWithValue(onValueChangedCalls, value, GetWorld());
}

void Slider::SetValueWithoutNotify(float v) {
  value = Constrain(v);
}

float Slider::NormalizedValue() const {
  return InverseLerp(minValue, maxValue, value);
}

void Slider::SetFromPointer(const PointerEvent& e) {
  if (!interactable) return;
  const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
  if (!canvas) return;
  const UiRect r = ElementRect(Owner());
  if (r.width <= 0) return;
  const Vector2 p = canvas->WindowToCanvas(e.position);
  // A slider 200 wide starting at x 100 gives 0.25 for a pointer at 150. Past either end,
  // SetNormalizedValue() clamps the fraction.
  SetNormalizedValue((p.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  SetFromPointer(e);
}
void Slider::OnDrag(const PointerEvent& e) {
  SetFromPointer(e);
}

}  // namespace diner
