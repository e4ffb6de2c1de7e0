// Every setting the player stores, one row each: its stored key (stored files rely on these),
// its default, its range or number of choices, how its value is shown, the registered operation
// that applies it and who reads it back at launch. The settings screen's rows, the launch, the
// stored-value check (ui/stored_value.h), the console's value commands and the inspector all
// read these rows, and every change goes one way (ui/setting_apply.h): applied by the row's
// operation, stored, and shown on the screen's rows bound to it. A new setting is one row here
// (and its place in kRows) and one row in the screen's content (content/templates/Screens.json):
// a slider row whose slider carries a SettingSlider, or a choice row whose SettingsBar names
// the setting.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/input_bindings.h"

namespace diner {

enum class SettingKind {
  Slider,  // a float in [lo, hi]
  Choice,  // an index, stored as a whole number: 0 .. hi, or the machine's list when hi < 0
};

struct SettingRow {
  const char* key;
  SettingKind kind;
  float defaultValue;  // a choice's index; -1: none, what the launch finds is kept
  float lo, hi;
  bool whole;  // a slider that steps by whole numbers
  // A slider's value label, printf style ("%.2f"); one ending in "%%" shows the value in
  // hundredths ("%.0f%%": 0.75 as "75%"); "" when none.
  const char* shown;
  // The registered operation, "Type.Operation", on a component the scene has from its start,
  // that takes the chosen value (from the screen's rows, the console, the launch); "" for the
  // row that applies its own (the resolution: an index into the machine's list).
  const char* appliedBy;
  // The registered state, "Type.state", that holds the value in effect when it can differ from
  // the stored one (a run's --lang, a window as the launch found it); "": the stored one.
  const char* inEffect;
  // "": the launch hands the stored value to appliedBy. Else the code that reads it back at
  // launch itself, with what it belongs to.
  const char* restoredBy;
};

namespace setting {

// clang-format off
inline constexpr SettingRow kVolume{
    "volumePref", SettingKind::Slider, 1, 0, 1, false, "%.0f%%", "UIController.SetVolume", "",
    ""};
inline constexpr SettingRow kSensitivity{
    "sensitivityValue", SettingKind::Slider, 1.4f, 0.1f, 5, false, "%.2f",
    "UIController.SetSensitivity", "", ""};
inline constexpr SettingRow kFieldOfView{
    "fieldOfView", SettingKind::Slider, 60, 60, 100, true, "%.0f°",
    "PlayerController.SetFieldOfView", "", ""};
inline constexpr SettingRow kInvertLook{
    "invertLook", SettingKind::Choice, 0, 0, 1, false, "", "PlayerController.SetInvertLook", "",
    ""};
// Slow, normal, fast, instant (UIController::kTextSpeedScales).
inline constexpr SettingRow kTextSpeed{
    "textSpeed", SettingKind::Choice, 1, 0, 3, false, "", "UIController.SetTextSpeed", "", ""};
// Chinese, English; a run's --lang wins over the stored one.
inline constexpr SettingRow kLanguage{
    "language", SettingKind::Choice, 0, 0, 1, false, "", "Localization.SetEnglish",
    "Localization.english", "Localization::Start"};
// The screen mode: an index into the machine's modes, and off or on; one request at launch.
inline constexpr SettingRow kResolution{
    "resolutionIndex", SettingKind::Choice, -1, 0, -1, false, "", "", "",
    "ApplyStoredScreenMode"};
inline constexpr SettingRow kFullScreen{
    "fullScreen", SettingKind::Choice, -1, 0, 1, false, "", "UIController.SetFullScreen",
    "UIController.fullScreen", "ApplyStoredScreenMode"};
// The pad's, on the controls screen; read back with the key bindings.
inline constexpr SettingRow kPadSensitivity{
    "padSensitivity", SettingKind::Slider, InputBindings::kDefaultPadSensitivity, 0.2f, 3, false,
    "%.2f", "ControlsScreen.SetPadSensitivity", "", "LoadStoredBindings"};
inline constexpr SettingRow kPadDeadZone{
    "padDeadZone", SettingKind::Slider, InputBindings::kDefaultDeadZone, 0, 0.6f, false,
    "%.0f%%", "ControlsScreen.SetPadDeadZone", "", "LoadStoredBindings"};

// Every row, in the order the settings screen shows them.
inline constexpr const SettingRow* kRows[] = {
    &kVolume, &kSensitivity, &kInvertLook, &kFieldOfView, &kTextSpeed, &kLanguage,
    &kResolution, &kFullScreen, &kPadSensitivity, &kPadDeadZone,
};
// clang-format on

}  // namespace setting

inline std::span<const SettingRow* const> SettingsTable() {
  return setting::kRows;
}
// The row stored under `key`, or null.
const SettingRow* FindSetting(std::string_view key);
// A slider's value as its row shows it ("1.40", "90°", "75%"); "" for a row shown by no label.
std::string ShownValue(const SettingRow& row, float value);
// The value as a change of the row takes it, as its control would: a slider's clamped to its
// range and stepped, a choice only when it is one of the row's own indices. False, with why,
// for a choice outside them and for the row whose choices are the machine's.
bool TakeSettingValue(const SettingRow& row, float& value, std::string& why);
// The row for tools: "0.1 .. 5, default 1.4, applied by UIController.SetSensitivity".
std::string DescribeSetting(const SettingRow& row);

}  // namespace diner
