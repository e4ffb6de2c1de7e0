// Actions and what triggers them: one keyboard key or mouse button per action, which the
// player may rebind, and up to two gamepad buttons per action (the pad's layout is fixed).
// The actions themselves are the game's: it gives the engine a table of them (names, labels,
// default keys and pad buttons, which walk and which the touch buttons hold), registered once
// beside the table (DINER_INPUT_ACTIONS); InstallEngine hands it to the world's input. Game
// code asks Input for actions (Input::GetAction) and never for the raw keys behind them.
// Also the pad's look settings: its dead zone and its sensitivity. Plain values, owned by
// Input.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/key.h"
#include "platform/core/pad.h"

namespace diner {

// An action by its place in the action table. The game names its actions with an enum in
// table order, whose values stand for ids where one is asked for.
struct ActionId {
  int index = -1;  // none when outside the table

  constexpr ActionId() = default;
  constexpr explicit ActionId(int i) : index(i) {}
  template <class E>
  requires std::is_enum_v<E>
  constexpr ActionId(E action) : index(static_cast<int>(action)) {}  // NOLINT: implicit
  constexpr bool IsNone() const { return index < 0; }
  bool operator==(const ActionId&) const = default;
};

// A keyboard key or a mouse button (0 primary, 1 secondary, 2 middle); neither when unbound.
struct KeyBinding {
  Key key = Key::None;
  int mouseButton = -1;

  static constexpr KeyBinding OfKey(Key k) { return {k, -1}; }
  static constexpr KeyBinding OfMouse(int button) { return {Key::None, button}; }
  bool Bound() const { return key != Key::None || mouseButton >= 0; }
  bool operator==(const KeyBinding&) const = default;

  // The whole number stored for it: the key's number, or 1000 + the mouse button.
  int Code() const;
  // Unbound for a number that names no key or button.
  static KeyBinding FromCode(int code);
  // "w", "lctrl", "mouse left", "mouse right", "mouse middle"; "none".
  std::string Name() const;
};

using PadPair = std::array<PadButton, 2>;  // PadButton::None where there is no second

struct InputActionEntry {
  std::string_view name;   // its word in stored keys and messages: "walkForward"
  std::string_view label;  // what the player reads
  KeyBinding keys;         // the default key or mouse button
  PadPair pad;             // the pad buttons
};

// The game's actions, in id order, and the ones the engine itself drives: the "Horizontal"
// and "Vertical" axes walk by four of them, and each touch button holds one.
struct InputActionTable {
  std::span<const InputActionEntry> actions;
  ActionId walkForward, walkBack, walkLeft, walkRight;
  ActionId touchCrouch, touchUse, touchSecondary;  // TouchButton's three

  int Count() const { return static_cast<int>(actions.size()); }
  // The entry of `action`, or null outside the table.
  const InputActionEntry* Find(ActionId action) const {
    return action.index >= 0 && action.index < Count() ? &actions[action.index] : nullptr;
  }

  // The table given with DINER_INPUT_ACTIONS, or an empty one. Registration happens during
  // static initialisation only; the table lives as long as the program.
  static bool Register(const InputActionTable& table);
  static const InputActionTable& Registered();
};

class InputBindings {
 public:
  static constexpr float kDefaultDeadZone = 0.2f;
  static constexpr float kDefaultPadSensitivity = 1;
  // Degrees per second the view turns with the right stick at full throw and sensitivity 1.
  static constexpr float kPadLookSpeed = 140;
  using PadPair = diner::PadPair;

  // No actions until SetActions.
  InputBindings() = default;
  explicit InputBindings(const InputActionTable& table) { SetActions(table); }

  // The actions to bind, each back to its defaults. `table` outlives these bindings.
  void SetActions(const InputActionTable& table);
  const InputActionTable& Actions() const { return *table_; }
  int ActionCount() const { return table_->Count(); }
  // "walkForward"; "none" outside the table.
  std::string_view Name(ActionId action) const;
  // What the player reads; "" outside the table.
  std::string_view Label(ActionId action) const;

  // Unbound, and no pad buttons, outside the table.
  KeyBinding Keys(ActionId action) const;
  const PadPair& Pad(ActionId action) const;
  KeyBinding DefaultKeys(ActionId action) const;

  // The action `binding` triggers; none (outside the table) when none does.
  ActionId ActionWith(KeyBinding binding) const;
  // Binds `binding` to `action`; "" when done, else why not (a binding another action has:
  // the message names that action). Rebinding an action to what it has is done.
  std::string Rebind(ActionId action, KeyBinding binding);
  // Sets a binding without the check, for loading: the caller resolves clashes.
  void SetKeys(ActionId action, KeyBinding binding);
  // Every key, button and pad setting back to the defaults.
  void ResetToDefaults();

  float padDeadZone = kDefaultDeadZone;           // of the stick's throw, 0..0.9
  float padSensitivity = kDefaultPadSensitivity;  // times kPadLookSpeed

 private:
  bool Has(ActionId a) const { return table_->Find(a) != nullptr; }

  const InputActionTable* table_ = &kNoActions;
  std::vector<KeyBinding> keys_;
  std::vector<PadPair> pad_;

  static const InputActionTable kNoActions;
};

}  // namespace diner

#define DINER_INPUT_ACTIONS(table) \
  [[maybe_unused]] static const bool kDinerInputActions = ::diner::InputActionTable::Register(table)
