// The keyboard and mouse source: turns window events (already translated to our keys) into
// the input state. Axes come from key states (Input computes them); mouse motion adds to
// the pointer delta; positions are pixels from the top-left.
#pragma once

#include <string_view>

#include "platform/core/input.h"
#include "platform/core/math.h"

namespace diner {

class KeyboardMouseSource {
 public:
  explicit KeyboardMouseSource(Input& input) : input_(input) {}

  void OnKey(Key key, bool down) { input_.SetKeyState(key, down); }
  // `relative` is the motion in pixels (also while the cursor is locked).
  void OnMouseMotion(Vector2 position, Vector2 relative);
  // 0 primary (left), 1 secondary (right), 2 middle.
  void OnMouseButton(int button, bool down) { input_.SetButtonState(button, down); }
  void OnText(std::string_view utf8) { input_.AddTypedText(utf8); }
  // Wheel notches, positive away from the player.
  void OnWheel(float notches) { input_.AddScroll(notches); }
  // Window focus lost: every held key and button comes up, so nothing sticks.
  void OnFocusLost();

 private:
  Input& input_;
};

}  // namespace diner
