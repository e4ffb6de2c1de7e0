// Pointer events on interface elements. A component that also derives from PointerHandler
// gets the hooks below from the interface service:
//
//   class DragBar : public Component, public PointerHandler {
//     void OnDrag(const PointerEvent& e) override { rect->anchoredPosition += e.delta / scale; }
//   };
//
// Routing: the topmost element under the pointer that catches it (an Image or Label with
// raycastTarget, or any element with a handler) is hit; the hit object's handlers, or else
// those of its nearest ancestor that has any, get down, up, click and drag. Enter and exit
// go to every handler on the hit object and its ancestors as the pointer comes and goes.
// Only the primary button makes presses; nothing is routed while the cursor is locked. The
// service keeps what catches the pointer between frames and routes again only when the pointer
// moved, the button changed or the interface did (platform/ui/detail/hit_list.h).
#pragma once

#include "platform/core/math.h"

namespace diner {

class GameObject;

struct PointerEvent {
  Vector2 position;  // window pixels from the top-left
  Vector2 delta;     // movement since the previous drag event (or frame), pixels, x right, y UP
  GameObject* pressed = nullptr;  // the object that got the down of the current press, if any
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerEnter(const PointerEvent& /*e*/) {}  // pointer came over the object
  virtual void OnPointerExit(const PointerEvent& /*e*/) {}   // pointer left it
  virtual void OnPointerDown(const PointerEvent& /*e*/) {}   // primary button went down on it
  virtual void OnPointerUp(const PointerEvent& /*e*/) {}     // that press ended, anywhere
  virtual void OnPointerClick(const PointerEvent& /*e*/) {}  // that press ended over it
  virtual void OnDrag(const PointerEvent& /*e*/) {}          // moved while pressed, each frame
};

}  // namespace diner
