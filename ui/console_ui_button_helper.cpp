/*
 * Passes each pointer event that an element receives on to its authored event list and, on an
 * element marked draggable, moves the console's window with the pointer. The window is reached
 * through Console::instance, so without a console the event lists still fire and only the drag and
 * the return of focus fall away.
 */
#include "ui/console_ui_button_helper.h"

#include <algorithm>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "ui/console.h"

namespace diner {

DINER_REGISTER(ConsoleUIButtonHelper) {
  type.Base<Component>()
      .Field("onClick", &ConsoleUIButtonHelper::onClick)
      .Field("onDrag", &ConsoleUIButtonHelper::onDrag)
      .Field("onPress", &ConsoleUIButtonHelper::onPress)
      .Field("onRelease", &ConsoleUIButtonHelper::onRelease)
      .Field("onEnter", &ConsoleUIButtonHelper::onEnter)
      .Field("onExit", &ConsoleUIButtonHelper::onExit)
      .Field("draggable", &ConsoleUIButtonHelper::draggable);
}

void ConsoleUIButtonHelper::OnPointerClick(const PointerEvent&) {
  onClick.Invoke(GetWorld().log);
}

void ConsoleUIButtonHelper::OnPointerDown(const PointerEvent&) {
  onPress.Invoke(GetWorld().log);
}

void ConsoleUIButtonHelper::OnPointerUp(const PointerEvent&) {
  onRelease.Invoke(GetWorld().log);
  if (Console* console = Console::instance.Get()) console->FocusInput();
}

void ConsoleUIButtonHelper::OnPointerEnter(const PointerEvent&) {
  onEnter.Invoke(GetWorld().log);
}

void ConsoleUIButtonHelper::OnPointerExit(const PointerEvent&) {
  onExit.Invoke(GetWorld().log);
}

void ConsoleUIButtonHelper::OnDrag(const PointerEvent& e) {
  if (draggable) DragWindow(e.delta);
  onDrag.Invoke(GetWorld().log);
}

void ConsoleUIButtonHelper::DragWindow(Vector2 pixels) {
  const Console* console = Console::instance.Get();
  GameObject* holder = console ? console->consoleHolder.Get() : nullptr;
  RectTransform* window = holder ? holder->GetComponent<RectTransform>() : nullptr;
  if (!window) return;
  // The canvas on the parent of the console's own object gives the scale.
  const GameObject* parent = console->Owner().Parent();
  const Canvas* canvas = parent ? parent->GetComponent<Canvas>() : nullptr;
  if (!canvas) canvas = window->GetCanvas();
  // Pointer motion is in pixels, the anchored position in canvas units: at a scale factor of 2, a
  // drag of 30 pixels moves the window 15 units. Without a usable factor 1 stands in, so the
  // division never meets zero.
  const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
  Vector2 p = window->anchoredPosition + pixels / scale;
  // The stored position itself is clamped, so motion past an edge is not saved up: pulled back,
  // the window moves at once.
  p.x = std::clamp(p.x, kMinX, kMaxX);
  p.y = std::clamp(p.y, kMinY, kMaxY);
  window->anchoredPosition = p;
}

}  // namespace diner
