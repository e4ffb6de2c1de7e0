// A horizontal slider between two values. Dragging anywhere on it sets the value from the
// pointer's position; every change of value tells the code listeners and the authored calls.
#pragma once

#include "platform/core/authored_event.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_handler.h"

namespace diner {

class Slider : public Component, public PointerHandler {
  DINER_COMPONENT(Slider)

 public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;            // the authored start value; change it through SetValue
  bool wholeNumbers = false;  // round every value to an integer
  bool interactable = true;
  AuthoredEvent onValueChangedCalls;      // calls without an argument get the new value
  Event<float> onValueChanged;            // code listeners, before the authored calls
  Color trackColor{0.2f, 0.2f, 0.2f, 1};  // how it is drawn
  Color fillColor{0.8f, 0.8f, 0.8f, 1};
  Color handleColor = Color::White();

  // Clamps (and rounds) `v`; when that changes the value, tells the listeners.
  void SetValue(float v);
  // The same without telling anyone (restoring a stored setting before listening).
  void SetValueWithoutNotify(float v);
  // Where the value lies between min and max, 0..1.
  float NormalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(LerpUnclamped(minValue, maxValue, Clamp01(t))); }

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  float Constrain(float v) const;
  void SetFromPointer(const PointerEvent& e);
};

}  // namespace diner
