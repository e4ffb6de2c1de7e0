/*
 * Turns the raw state fed by the sources into what the game asks for. Each frame BeginFrame must
 * run first, then the sources feed keys, buttons and motion, and then the queries are read;
 * feeding before BeginFrame would lose the down and up flags. Apply derives those flags by
 * comparing the new held state with the old one. The two taken flags hide input at query time and
 * leave the stored state as it is.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace diner {
namespace {

struct KeyNameEntry {
  Key key;
  std::string_view name;
};

// Serves both directions of lookup, so each key has one name here and other spellings belong in
// KeyFromName.
constexpr KeyNameEntry kKeyNames[] = {
    {Key::A, "a"},
    {Key::B, "b"},
    {Key::C, "c"},
    {Key::D, "d"},
    {Key::E, "e"},
    {Key::F, "f"},
    {Key::G, "g"},
    {Key::H, "h"},
    {Key::I, "i"},
    {Key::J, "j"},
    {Key::K, "k"},
    {Key::L, "l"},
    {Key::M, "m"},
    {Key::N, "n"},
    {Key::O, "o"},
    {Key::P, "p"},
    {Key::Q, "q"},
    {Key::R, "r"},
    {Key::S, "s"},
    {Key::T, "t"},
    {Key::U, "u"},
    {Key::V, "v"},
    {Key::W, "w"},
    {Key::X, "x"},
    {Key::Y, "y"},
    {Key::Z, "z"},
    {Key::Digit0, "0"},
    {Key::Digit1, "1"},
    {Key::Digit2, "2"},
    {Key::Digit3, "3"},
    {Key::Digit4, "4"},
    {Key::Digit5, "5"},
    {Key::Digit6, "6"},
    {Key::Digit7, "7"},
    {Key::Digit8, "8"},
    {Key::Digit9, "9"},
    {Key::Escape, "escape"},
    {Key::Return, "return"},
    {Key::Space, "space"},
    {Key::Tab, "tab"},
    {Key::Backspace, "backspace"},
    {Key::Delete, "delete"},
    {Key::BackQuote, "backquote"},
    {Key::LeftControl, "lctrl"},
    {Key::RightControl, "rctrl"},
    {Key::LeftShift, "lshift"},
    {Key::RightShift, "rshift"},
    {Key::LeftAlt, "lalt"},
    {Key::RightAlt, "ralt"},
    {Key::Up, "up"},
    {Key::Down, "down"},
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::Home, "home"},
    {Key::End, "end"},
    {Key::PageUp, "pageup"},
    {Key::PageDown, "pagedown"},
    {Key::F1, "f1"},
    {Key::F2, "f2"},
    {Key::F3, "f3"},
    {Key::F4, "f4"},
    {Key::F5, "f5"},
    {Key::F6, "f6"},
    {Key::F7, "f7"},
    {Key::F8, "f8"},
    {Key::F9, "f9"},
    {Key::F10, "f10"},
    {Key::F11, "f11"},
    {Key::F12, "f12"},
};

constexpr float kMouseAxisPerPixel = 0.1f;

}  // namespace

// The match is exact, so names must come in lower case. An alias does not survive a round trip:
// "esc" gives Key::Escape, whose name is "escape".
Key KeyFromName(std::string_view name) {
  for (const auto& e : kKeyNames)
    if (e.name == name) return e.key;
  // Common aliases.
  if (name == "enter") return Key::Return;
  if (name == "esc") return Key::Escape;
  if (name == "leftcontrol" || name == "ctrl") return Key::LeftControl;
  return Key::None;
}

std::string_view KeyName(Key key) {
  for (const auto& e : kKeyNames)
    if (e.key == key) return e.name;
  return "none";
}

float Input::GetAxis(std::string_view name) const {
  float value = 0;
  // An override is the starting value that device input is added to, and it still counts when the
  // interface has taken the keyboard or pointer.
  if (auto it = overrides_.find(std::string(name)); it != overrides_.end()) value = it->second;
  if (name == "Horizontal" || name == "Vertical") {
    if (!keyboardTaken_) {
      const bool horizontal = name == "Horizontal";
      const bool plus =
          horizontal ? (Held(Key::D) || Held(Key::Right)) : (Held(Key::W) || Held(Key::Up));
      const bool minus =
          horizontal ? (Held(Key::A) || Held(Key::Left)) : (Held(Key::S) || Held(Key::Down));
      // Opposite keys cancel out. D held with an override of 0.5 makes 1.5, which the clamp below
      // brings back to 1.
      value += (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
    }
    return Clamp(value, -1.0f, 1.0f);
  }
  // Pixels grow downward; looking up is a positive "Mouse Y".
  const Vector2 motion = pointerTaken_ ? Vector2() : mouseDelta_;
  if (name == "Mouse X") return value + motion.x * kMouseAxisPerPixel;
  // Moving up by 20 pixels is motion.y = -20 and adds 2. The mouse axes are not clamped, and any
  // other name yields just its override, or 0.
  if (name == "Mouse Y") return value - motion.y * kMouseAxisPerPixel;
  return value;
}

bool Input::GetMouseButton(int b) const {
  return b >= 0 && b < 3 && buttons_[b].held && !pointerTaken_;
}
bool Input::GetMouseButtonDown(int b) const {
  return b >= 0 && b < 3 && buttons_[b].down && !pointerTaken_;
}
bool Input::DeviceButton(int b) const {
  return b >= 0 && b < 3 && buttons_[b].held;
}
// A release is reported even when the pointer is taken, unlike held and down, so the game can
// still end a press it saw begin.
bool Input::GetMouseButtonUp(int b) const {
  return b >= 0 && b < 3 && buttons_[b].up;
}

// Clears only what belongs to a single frame. Held states, the pointer position and axis overrides
// carry over until a source changes them, and the interface has to take the pointer and keyboard
// anew each frame.
void Input::BeginFrame() {
  for (auto& k : keys_)
    k.down = k.up = false;
  for (auto& b : buttons_)
    b.down = b.up = false;
  mouseDelta_ = {};
  scroll_ = 0;
  typed_.clear();
  pointerTaken_ = keyboardTaken_ = false;
}

namespace {
// Feeding the same state twice raises no new flag. A press and release within one frame leave both
// down and up set with held false, so a quick tap is not lost.
template <class State>
void Apply(State& s, bool held) {
  if (held && !s.held) s.down = true;
  if (!held && s.held) s.up = true;
  s.held = held;
}
}  // namespace

void Input::SetKeyState(Key key, bool held) {
  // Key::Count would index one past the end of keys_.
  if (key == Key::None || key == Key::Count) return;
  Apply(keys_[Index(key)], held);
}

void Input::SetButtonState(int button, bool held) {
  if (button < 0 || button >= 3) return;
  Apply(buttons_[button], held);
}

void Input::SetAxisOverride(std::string_view axis, float value) {
  overrides_[std::string(axis)] = value;
}

void Input::ClearAxisOverride(std::string_view axis) {
  overrides_.erase(std::string(axis));
}

}  // namespace diner
