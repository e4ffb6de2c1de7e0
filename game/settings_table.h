// Every setting the player stores, one row each: its stored key (stored files rely on these),
// its default, its range or number of choices, how its value is shown and which registered
// operation applies it. The settings screen takes its sliders' ranges from here, the launch
// reads the stored values back through it (a value outside its row falls back to the default,
// with one warning), and the console's value commands apply through the same operation as the
// screen. A new setting applied by an operation is one row here (and its place in kRows) and
// one row in the screen's content (content/templates/Screens.json): a slider row whose
// slider carries a SettingSlider, or a choice row whose SettingsBar names the setting.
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
  bool whole;         // a slider that steps by whole numbers
  const char* shown;  // a slider's value label, printf style ("%.2f"); "" when none
  // The registered operation, "Type.Operation", on a component the scene has from its start,
  // that takes the value: the launch gives it the stored one, the console and the screen's
  // rows bound to the setting (a SettingSlider, a SettingsBar with its `setting`) the chosen
  // one. "" for the rows applied by code of their own, named beside them.
  const char* appliedBy;
};

namespace setting {

// clang-format off
inline constexpr SettingRow kVolume{
    "volumePref", SettingKind::Slider, 1, 0, 1, false, "", "UIController.SetVolume"};
inline constexpr SettingRow kSensitivity{
    "sensitivityValue", SettingKind::Slider, 1.4f, 0.1f, 5, false, "%.2f",
    "UIController.SetSensitivity"};
inline constexpr SettingRow kFieldOfView{
    "fieldOfView", SettingKind::Slider, 60, 60, 100, true, "%.0f°",
    "PlayerController.SetFieldOfView"};
inline constexpr SettingRow kInvertLook{
    "invertLook", SettingKind::Choice, 0, 0, 1, false, "", "PlayerController.SetInvertLook"};
// Applied by its row (ui/text_speed_bar.h), which turns the index into a typing pace.
inline constexpr SettingRow kTextSpeed{
    "textSpeed", SettingKind::Choice, 1, 0, 3, false, "", ""};
// Applied by Localization as it starts (ui/localization.h).
inline constexpr SettingRow kLanguage{
    "language", SettingKind::Choice, 0, 0, 1, false, "", ""};
// The screen mode, applied at launch (ui/stored_screen_mode.h): an index into the machine's
// modes, and off or on.
inline constexpr SettingRow kResolution{
    "resolutionIndex", SettingKind::Choice, -1, 0, -1, false, "", ""};
inline constexpr SettingRow kFullScreen{
    "fullScreen", SettingKind::Choice, -1, 0, 1, false, "", ""};
// Read with the key bindings (ui/stored_bindings.h), set on the controls screen.
inline constexpr SettingRow kPadSensitivity{
    "padSensitivity", SettingKind::Slider, InputBindings::kDefaultPadSensitivity, 0.2f, 3, false,
    "", ""};
inline constexpr SettingRow kPadDeadZone{
    "padDeadZone", SettingKind::Slider, InputBindings::kDefaultDeadZone, 0, 0.6f, false, "", ""};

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
// A slider's value as its row shows it ("1.40", "90°"); "" for a row shown by no label.
std::string ShownValue(const SettingRow& row, float value);

}  // namespace diner
