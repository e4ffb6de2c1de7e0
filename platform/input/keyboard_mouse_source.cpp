/*
 * Hands mouse motion to Input as both a position and a delta, and releases keys and buttons when
 * focus goes.
 */
#include "platform/input/keyboard_mouse_source.h"

namespace diner {

void KeyboardMouseSource::OnMouseMotion(Vector2 position, Vector2 relative) {
  input_.SetPointerPosition(position);
  input_.AddPointerDelta(relative);
}

void KeyboardMouseSource::OnFocusLost() {
  // Starts one past Key::None, so no state is written for it.
  for (int k = static_cast<int>(Key::None) + 1; k < static_cast<int>(Key::Count); ++k)
    input_.SetKeyState(static_cast<Key>(k), false);
  for (int b = 0; b < 3; ++b)
    input_.SetButtonState(b, false);
}

}  // namespace diner
