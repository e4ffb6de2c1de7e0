// A clickable element: runs its authored click event, tints the Image on its object while
// hovered or pressed, and tells code listeners.
#pragma once

#include "platform/core/authored_event.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_handler.h"

namespace diner {

class Button : public Component, public PointerHandler {
  DINER_COMPONENT(Button)

 public:
  AuthoredEvent onClick;                        // run on every click
  bool interactable = true;                     // false: no clicks, dimmed
  Color normalColor = Color::White();           // tints of the object's Image
  Color highlightedColor{0.9f, 0.9f, 0.9f, 1};  // pointer over it
  Color pressedColor{0.7f, 0.7f, 0.7f, 1};      // pressed
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};  // not interactable
  Event<> clicked;                              // code listeners, after onClick

  // Clicks as the pointer would (automation, keyboard shortcuts).
  void Click();
  // The tint for the current state.
  Color CurrentTint() const;
  bool IsHovered() const { return hovered_; }
  // The gamepad's menu focus is on it (drawn highlighted, A clicks it).
  bool IsPadFocused() const;

  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnDisable() override;

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace diner
