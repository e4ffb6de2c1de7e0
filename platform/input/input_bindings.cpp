/*
 * Holds the table of default controls and the rules for changing them. Defaults, names and labels
 * are read from the table by action index through Entry, while the current keys live in each
 * InputBindings. Rebind asks ActionWith who holds a key before it stores anything, and Code and
 * FromCode turn a binding into a plain number and back.
 */
#include "platform/input/input_bindings.h"

namespace diner {
namespace {

// Mouse codes start far above the key codes, so one int can hold either: button 1 is 1001.
constexpr int kMouseCodeBase = 1000;

struct ActionEntry {
  std::string_view name;
  std::string_view label;
  KeyBinding keys;
  InputBindings::PadPair pad;
};

// In InputAction order. The pad: A or the right trigger presses, the left trigger drops and
// zooms, X uses, B crouches, Start pauses; the d-pad walks beside the left stick.
const ActionEntry kActions[] = {
    {"walkForward", "向前走 Walk forward", KeyBinding::OfKey(Key::W), {PadButton::DPadUp}},
    {"walkBack", "向后走 Walk back", KeyBinding::OfKey(Key::S), {PadButton::DPadDown}},
    {"walkLeft", "向左走 Walk left", KeyBinding::OfKey(Key::A), {PadButton::DPadLeft}},
    {"walkRight", "向右走 Walk right", KeyBinding::OfKey(Key::D), {PadButton::DPadRight}},
    {"press",
     "按下/投掷 Press, throw",
     KeyBinding::OfMouse(0),
     {PadButton::A, PadButton::RightTrigger}},
    {"dropZoom", "放下/放大 Drop, zoom", KeyBinding::OfMouse(1), {PadButton::LeftTrigger}},
    {"use", "使用 Use", KeyBinding::OfKey(Key::E), {PadButton::X, PadButton::RightShoulder}},
    {"crouch",
     "蹲下 Crouch",
     KeyBinding::OfKey(Key::LeftControl),
     {PadButton::B, PadButton::LeftStick}},
    {"pause", "暂停 Pause", KeyBinding::OfKey(Key::Escape), {PadButton::Start}},
    {"console", "控制台 Console", KeyBinding::OfKey(Key::BackQuote), {PadButton::Back}},
};
// Catches a missing or extra row, but not two rows swapped: the order has to be kept by hand.
static_assert(std::size(kActions) == InputBindings::kActionCount);

// Null for anything outside the table, InputAction::Count included; the callers each turn that
// into a neutral answer.
const ActionEntry* Entry(InputAction action) {
  const auto i = static_cast<size_t>(action);
  return i < std::size(kActions) ? &kActions[i] : nullptr;
}

}  // namespace

std::string_view ActionName(InputAction action) {
  const ActionEntry* e = Entry(action);
  return e ? e->name : "none";
}

std::string_view ActionLabel(InputAction action) {
  const ActionEntry* e = Entry(action);
  return e ? e->label : "";
}

int KeyBinding::Code() const {
  // A mouse button takes precedence over the key when both are set.
  if (mouseButton >= 0) return kMouseCodeBase + mouseButton;
  return static_cast<int>(key);
}

KeyBinding KeyBinding::FromCode(int code) {
  // Accepts 1000 to 1002 for the mouse. A code that fits neither range, such as 0 or 1003, gives a
  // default-constructed binding instead of an invalid key.
  if (code >= kMouseCodeBase && code < kMouseCodeBase + 3) return OfMouse(code - kMouseCodeBase);
  if (code > static_cast<int>(Key::None) && code < static_cast<int>(Key::Count))
    return OfKey(static_cast<Key>(code));
  return {};
}

std::string KeyBinding::Name() const {
  static constexpr std::string_view kButtons[] = {"mouse left", "mouse right", "mouse middle"};
  if (mouseButton >= 0 && mouseButton < 3) return std::string(kButtons[mouseButton]);
  return std::string(KeyName(key));
}

KeyBinding InputBindings::DefaultKeys(InputAction action) {
  const ActionEntry* e = Entry(action);
  return e ? e->keys : KeyBinding();
}

InputBindings::PadPair InputBindings::DefaultPad(InputAction action) {
  const ActionEntry* e = Entry(action);
  return e ? e->pad : PadPair{};
}

// InputAction::Count means nobody holds it. An unbound binding is turned away first, as it could
// otherwise match an action that has no key.
InputAction InputBindings::ActionWith(KeyBinding binding) const {
  if (!binding.Bound()) return InputAction::Count;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == binding) return static_cast<InputAction>(i);
  return InputAction::Count;
}

// Returns an empty string on success and otherwise the reason, with the old binding kept. Giving
// an action the key it already has succeeds. With the default keys, binding use to W is refused
// with a text starting "w is taken by".
std::string InputBindings::Rebind(InputAction action, KeyBinding binding) {
  if (!Entry(action)) return "no such action";
  if (!binding.Bound()) return "nothing to bind";
  const InputAction holder = ActionWith(binding);
  if (holder != InputAction::Count && holder != action)
    return binding.Name() + " is taken by " + std::string(ActionLabel(holder));
  keys_[Index(action)] = binding;
  return "";
}

// Writes the table straight in without Rebind's check, which would refuse a default key that
// another action holds at that moment. The table's own keys must therefore differ from each other.
void InputBindings::ResetToDefaults() {
  for (size_t i = 0; i < std::size(kActions); ++i) {
    keys_[i] = kActions[i].keys;
    pad_[i] = kActions[i].pad;
  }
  padDeadZone = kDefaultDeadZone;
  padSensitivity = kDefaultPadSensitivity;
}

}  // namespace diner
