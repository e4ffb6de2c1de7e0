/*
 * Turns the state fed by input sources into answers about keys, axes and actions. A frame starts
 * with BeginFrame, which clears the one-frame flags; then sources report held states, and the
 * change from the previous state yields the down and up flags. Queries combine these with the
 * bindings and hide what the interface has taken. An action counts as held when a direct feed, its
 * bound key or mouse button, or one of its pad buttons holds it.
 */
#include "platform/core/input.h"

#include <algorithm>
#include <cmath>

namespace diner {
namespace {

struct KeyNameEntry {
  Key key;
  std::string_view name;
};

// Serves both directions of the lookup. Names are compared exactly, so "Escape" with a capital is
// not found.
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

}  // namespace

Key KeyFromName(std::string_view name) {
  for (const auto& e : kKeyNames)
    if (e.name == name) return e.key;
  // Common aliases.
  if (name == "enter") return Key::Return;
  // Aliases work for reading only: "esc" gives Key::Escape, which KeyName writes back as "escape".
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
  // An override adds to the devices instead of replacing them. For a walking axis, an override of
  // 0.6 plus a held key gives 1.6, clamped to 1. A name that is no known axis returns its
  // override, or 0.
  if (auto it = overrides_.find(std::string(name)); it != overrides_.end()) value = it->second;
  if (name == "Horizontal" || name == "Vertical") {
    const Vector2 stick = PadStick(false);
    const InputActionTable& actions = bindings.Actions();
    if (name == "Horizontal")
      value += stick.x + WalkAxis(actions.walkRight, actions.walkLeft, Key::Right, Key::Left);
    else
      value += stick.y + WalkAxis(actions.walkForward, actions.walkBack, Key::Up, Key::Down);
    return Clamp(value, -1.0f, 1.0f);
  }
  // Pixels grow downward; looking up is a positive "Mouse Y".
  const Vector2 motion = pointerTaken_ ? Vector2() : mouseDelta_;
  // A move of 30 pixels to the right adds 30 * 0.1 = 3; unlike the walking axes, this sum is not
  // clamped.
  if (name == "Mouse X") return value + motion.x * kMouseAxisPerPixel;
  if (name == "Mouse Y") return value - motion.y * kMouseAxisPerPixel;
  return value;
}

float Input::WalkAxis(ActionId plus, ActionId minus, Key plusArrow, Key minusArrow) const {
  // The arrow keys walk too, as long as no action has been given them.
  auto arrow = [&](Key k) {
    // Once an action is bound to Up, say, that arrow stops walking by itself, so one press does
    // not do two things.
    return !keyboardTaken_ && Held(k) && bindings.ActionWith(KeyBinding::OfKey(k)).IsNone();
  };
  const bool up = GetAction(plus) || arrow(plusArrow);
  const bool down = GetAction(minus) || arrow(minusArrow);
  // Opposite directions held together cancel out: 1 - 1 = 0.
  return (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f);
}

//---- Actions -------------------------------------------------------------------------------------

bool Input::KeyBindingHeld(KeyBinding k) const {
  // A binding is either a mouse button or a key; a negative mouseButton means the key counts.
  if (k.mouseButton >= 0) return GetMouseButton(k.mouseButton);
  return k.key != Key::None && GetKey(k.key);
}

void Input::SetActions(const InputActionTable& table) {
  bindings.SetActions(table);
  // Feeds are indexed by the action's place in the table, so a new table needs a fresh list;
  // states held under the old one are dropped.
  actionFeeds_.assign(static_cast<size_t>(table.Count()), {});
}

bool Input::GetAction(ActionId action) const {
  // A negative index cast to size_t becomes huge, so one comparison guards both ends of the list.
  if (const auto i = static_cast<size_t>(action.index);
      i < actionFeeds_.size() && actionFeeds_[i].held)
    return true;
  if (KeyBindingHeld(bindings.Keys(action))) return true;
  for (PadButton b : bindings.Pad(action))
    if (b != PadButton::None && GetPadButton(b)) return true;
  return false;
}

bool Input::GetActionDown(ActionId action) const {
  // Unlike the release below, a press counts even while another source already holds the action.
  if (const auto i = static_cast<size_t>(action.index);
      i < actionFeeds_.size() && actionFeeds_[i].down)
    return true;
  const KeyBinding k = bindings.Keys(action);
  if (k.mouseButton >= 0 ? GetMouseButtonDown(k.mouseButton)
                         : k.key != Key::None && GetKeyDown(k.key))
    return true;
  for (PadButton b : bindings.Pad(action))
    if (b != PadButton::None && GetPadButtonDown(b)) return true;
  return false;
}

bool Input::GetActionUp(ActionId action) const {
  // Up only once nothing bound holds it any more: letting go of the pad while the key is
  // still down is not a release.
  if (GetAction(action)) return false;
  if (const auto i = static_cast<size_t>(action.index);
      i < actionFeeds_.size() && actionFeeds_[i].up)
    return true;
  const KeyBinding k = bindings.Keys(action);
  if (k.mouseButton >= 0 ? GetMouseButtonUp(k.mouseButton) : k.key != Key::None && GetKeyUp(k.key))
    return true;
  for (PadButton b : bindings.Pad(action))
    if (b != PadButton::None && GetPadButtonUp(b)) return true;
  return false;
}

KeyBinding Input::AnyBindingDown() const {
  // Keys come before mouse buttons, so a key wins when both went down in the same frame, and among
  // keys the lowest enum value wins. Slot 0 is left out.
  for (size_t k = 1; k < keys_.size(); ++k)
    if (keys_[k].down) return KeyBinding::OfKey(static_cast<Key>(k));
  for (size_t b = 0; b < buttons_.size(); ++b)
    if (buttons_[b].down) return KeyBinding::OfMouse(static_cast<int>(b));
  return {};
}

//---- Gamepad -------------------------------------------------------------------------------------

float Input::GetPadAxis(PadAxis axis) const {
  const auto i = static_cast<size_t>(axis);
  return i < padAxes_.size() ? padAxes_[i] : 0;
}

Vector2 Input::PadStick(bool right) const {
  // The raw y axis is positive when pushed down; negating it makes up positive, as Vertical and
  // PadLook expect.
  const Vector2 raw = right ? Vector2(GetPadAxis(PadAxis::RightX), -GetPadAxis(PadAxis::RightY))
                            : Vector2(GetPadAxis(PadAxis::LeftX), -GetPadAxis(PadAxis::LeftY));
  return ApplyDeadZone(raw, bindings.padDeadZone);
}

Vector2 Input::PadLook(float dt) const {
  // A sensitivity that is not finite counts as 0, and a negative `dt` gives no turn, so neither
  // can spoil the camera angles.
  const float sensitivity = std::isfinite(bindings.padSensitivity) ? bindings.padSensitivity : 0;
  return PadStick(true) * (InputBindings::kPadLookSpeed * sensitivity * std::max(0.0f, dt));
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
bool Input::GetMouseButtonUp(int b) const {
  // Releases are reported even when the pointer is taken; otherwise a drag begun in the game and
  // let go over the interface would never see its end.
  return b >= 0 && b < 3 && buttons_[b].up;
}

void Input::BeginFrame() {
  // Only the edges are cleared. Held states, pad axes and overrides carry over, so a source need
  // not repeat them. This must run before the sources feed the frame, or their new edges would be
  // lost.
  for (auto& k : keys_)
    k.down = k.up = false;
  for (auto& b : buttons_)
    b.down = b.up = false;
  mouseDelta_ = {};
  scroll_ = 0;
  typed_.clear();
  for (auto& b : padButtons_)
    b.down = b.up = false;
  padTaken_.fill(false);
  for (auto& a : actionFeeds_)
    a.down = a.up = false;
  pointerTaken_ = keyboardTaken_ = false;
}

namespace {
// Reporting the same state twice raises no new edge. A press and release within one frame leaves
// both down and up set with held false, so a quick tap still reaches the down queries.
template <class State>
void Apply(State& s, bool held) {
  if (held && !s.held) s.down = true;
  if (!held && s.held) s.up = true;
  s.held = held;
}
}  // namespace

void Input::SetKeyState(Key key, bool held) {
  // Key::Count is one past the last slot of the array, so it must not be used as an index.
  if (key == Key::None || key == Key::Count) return;
  Apply(keys_[Index(key)], held);
}

void Input::SetButtonState(int button, bool held) {
  if (button < 0 || button >= 3) return;
  Apply(buttons_[button], held);
}

void Input::SetPadConnected(bool connected) {
  padConnected_ = connected;
  if (connected) return;
  // Releasing through Apply gives held buttons their up flag; resetting the states outright would
  // lose it.
  for (auto& b : padButtons_)
    Apply(b, false);
  padAxes_.fill(0);
}

void Input::SetActionState(ActionId action, bool held) {
  const auto i = static_cast<size_t>(action.index);
  if (i < actionFeeds_.size()) Apply(actionFeeds_[i], held);
}

void Input::SetPadButtonState(PadButton button, bool held) {
  if (button == PadButton::None || button == PadButton::Count) return;
  Apply(padButtons_[PadIndex(button)], held);
}

void Input::SetPadAxis(PadAxis axis, float value) {
  const auto i = static_cast<size_t>(axis);
  if (i >= padAxes_.size()) return;
  const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
  // This comes before the clamp because comparisons with NaN are false, so clamping could let it
  // through.
  if (!std::isfinite(value)) value = 0;
  value = Clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
  padAxes_[i] = value;
  if (!trigger) return;
  // Hysteresis, so a trigger resting near half way does not chatter.
  const PadButton b =
      axis == PadAxis::LeftTrigger ? PadButton::LeftTrigger : PadButton::RightTrigger;
  // Rising through 0.45 does not press and 0.55 does; falling back to 0.45 keeps it held, and 0.29
  // releases it. Exactly 0.5 does not press and exactly 0.3 does not release.
  const bool held = PadState(b).held ? value >= 0.3f : value > 0.5f;
  SetPadButtonState(b, held);
}

void Input::SetAxisOverride(std::string_view axis, float value) {
  // Setting the same axis again replaces the value, so two sources driving one axis do not add up.
  overrides_[std::string(axis)] = value;
}

void Input::ClearAxisOverride(std::string_view axis) {
  // Clearing an axis that has no override does nothing.
  overrides_.erase(std::string(axis));
}

}  // namespace diner
