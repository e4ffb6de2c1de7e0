// The game's actions and what triggers them: one keyboard key or mouse button per action,
// which the player may rebind, and one gamepad button per action. Game code asks Input for
// actions (Input::GetAction) and never for the raw keys behind them. The pad's layout is
// fixed: each action has up to two pad buttons. Also the pad's look
// settings: its dead zone and its sensitivity. Plain values, owned by Input.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/input/key.h"
#include "platform/input/pad.h"

namespace diner {

enum class InputAction {
  WalkForward,
  WalkBack,
  WalkLeft,
  WalkRight,
  Press,     // press what is under the view, throw what is held
  DropZoom,  // put down what is held; with empty hands, held: zoom
  Use,       // use what is held (squeeze a bottle)
  Crouch,
  Pause,    // also skips a dialog line and goes back in menus
  Console,  // the developer console
  Count
};

// "walkForward", "press", "dropZoom", ...: the action's word in stored keys and messages.
std::string_view ActionName(InputAction action);
// What the player reads: "向前走 Walk forward".
std::string_view ActionLabel(InputAction action);

// A keyboard key or a mouse button (0 primary, 1 secondary, 2 middle); neither when unbound.
struct KeyBinding {
  Key key = Key::None;
  int mouseButton = -1;

  static KeyBinding OfKey(Key k) { return {k, -1}; }
  static KeyBinding OfMouse(int button) { return {Key::None, button}; }
  bool Bound() const { return key != Key::None || mouseButton >= 0; }
  bool operator==(const KeyBinding&) const = default;

  // The whole number stored for it: the key's number, or 1000 + the mouse button.
  int Code() const;
  // Unbound for a number that names no key or button.
  static KeyBinding FromCode(int code);
  // "w", "lctrl", "mouse left", "mouse right", "mouse middle"; "none".
  std::string Name() const;
};

class InputBindings {
 public:
  static constexpr int kActionCount = static_cast<int>(InputAction::Count);
  static constexpr float kDefaultDeadZone = 0.2f;
  static constexpr float kDefaultPadSensitivity = 1;
  // Degrees per second the view turns with the right stick at full throw and sensitivity 1.
  static constexpr float kPadLookSpeed = 140;

  InputBindings() { ResetToDefaults(); }

  KeyBinding Keys(InputAction action) const { return keys_[Index(action)]; }
  using PadPair = std::array<PadButton, 2>;  // PadButton::None where there is no second
  const PadPair& Pad(InputAction action) const { return pad_[Index(action)]; }
  static KeyBinding DefaultKeys(InputAction action);
  static PadPair DefaultPad(InputAction action);

  // The action `binding` triggers; Count when none.
  InputAction ActionWith(KeyBinding binding) const;
  // Binds `binding` to `action`; "" when done, else why not (a binding another action has:
  // the message names that action). Rebinding an action to what it has is done.
  std::string Rebind(InputAction action, KeyBinding binding);
  // Sets a binding without the check, for loading: the caller resolves clashes.
  void SetKeys(InputAction action, KeyBinding binding) { keys_[Index(action)] = binding; }
  // Every key, button and pad setting back to the defaults.
  void ResetToDefaults();

  float padDeadZone = kDefaultDeadZone;           // of the stick's throw, 0..0.9
  float padSensitivity = kDefaultPadSensitivity;  // times kPadLookSpeed

 private:
  static size_t Index(InputAction a) { return static_cast<size_t>(a); }

  std::array<KeyBinding, kActionCount> keys_{};
  std::array<PadPair, kActionCount> pad_{};
};

}  // namespace diner
