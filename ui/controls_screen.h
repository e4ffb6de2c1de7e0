// The controls screen, opened from the settings screen: one row per action showing its key
// or mouse button. Choosing a row waits for the new key: the next key or mouse button pressed
// becomes the action's, unless another action has it (refused, naming that action); Escape
// or the pad's B cancels the wait. Also the pad's look sensitivity and dead zone (rows of the
// settings table, on SettingSliders), and a reset of everything to the defaults. Every change
// is stored at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/input_actions.h"
#include "platform/core/component.h"

namespace diner {

class Label;

class ControlsScreen : public Component {
  DINER_COMPONENT(ControlsScreen)

 public:
  Ref<GameObject> settingsScreen;  // where Back returns
  Ref<GameObject> rows;            // the action rows are made under it
  Ref<Label> messageText;          // waiting, refused, cancelled, reset
  int waitingAction = -1;          // the action waiting for a new key; -1 when none

  // What the screen says while it waits, when Escape cancels and after a reset, as authored
  // (shown through the language's table).
  static constexpr const char* kWaitingText = "请按新的键 Press the new key (Esc: cancel)";
  static constexpr const char* kCancelledText = "已取消 Cancelled";
  static constexpr const char* kResetText = "已恢复默认 Defaults restored";

  // Makes the action rows.
  void Awake() override;
  // Shows the stored controls.
  void OnEnable() override;
  // The new key while waiting; Escape, Pause or B goes back.
  void Update() override;

  void Open();  // hides the settings screen and shows this one
  void Close();
  // Escape or B: cancels a wait, else closes.
  void Back();
  // The row of action `index` was chosen: waits for its new key.
  void ChooseAction(int index);
  void ResetToDefaults();
  // The pad rows' operations (ui/setting_apply.h stores and shows them): the bindings' values.
  void SetPadSensitivity(float value);
  void SetPadDeadZone(float value);
  // True while this screen takes Escape and B (also on the frame it closed), so the screens
  // behind it do not go back as well.
  bool HandlesBack() const;

  // The text of row `index` in the player's language ("向前走: W", "Crouch: Left Ctrl"); ""
  // when out of range.
  std::string RowText(int index) const;

 private:
  static std::string ActionName(ActionId action);
  static std::string KeyText(KeyBinding binding);
  void Refresh();
  void Bind(KeyBinding binding);
  void Say(const std::string& text);
  void Store();

  std::vector<Ref<Label>> rowLabels_;  // one per action
  int64_t waitFrame_ = -1;             // the frame the wait began: its presses are not the key
  int64_t closedFrame_ = -1;
};

}  // namespace diner
