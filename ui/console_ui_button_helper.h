// Sits on the console's own interface elements: relays pointer events to authored event
// lists, lets the window be dragged within fixed bounds (the title bar), and gives the
// keyboard back to the console's input after every release.
#pragma once

#include "platform/core/authored_event.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_handler.h"

namespace diner {

class ConsoleUIButtonHelper : public Component, public PointerHandler {
  DINER_COMPONENT(ConsoleUIButtonHelper)

 public:
  // Where the window's anchored position may go, interface units.
  static constexpr float kMinX = -700, kMaxX = 700, kMinY = -700, kMaxY = 45;

  AuthoredEvent onClick, onDrag, onPress, onRelease, onEnter, onExit;
  bool draggable = false;  // dragging this element moves the console window

  void OnPointerClick(const PointerEvent& e) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

  // Moves the window by `pixels` of pointer motion (y up) and clamps it into the bounds.
  void DragWindow(Vector2 pixels);
};

}  // namespace diner
