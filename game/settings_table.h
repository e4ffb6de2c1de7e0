// Every setting the player stores, one row each: its stored key (stored files rely on these),
// its default, its range or number of choices, how its value is shown and which registered
// operation applies it. The settings screen takes its sliders' ranges from here, the launch
// reads the stored values back through it (a value outside its row falls back to the default,
// with one warning), and the console's value commands apply through the same operation as the
// screen. A new setting is one row here and one row in the screen's content
// (content/templates/Screens.json).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/input/input_bindings.h"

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
  const char* shown;      // a slider's value label, printf style ("%.2f"); "" when none
  const char* appliedBy;  // "Type.Operation" that takes the value; "" when read where named
};

namespace setting {

inline constexpr SettingRow kVolume{"volumePref", SettingKind::Slider,     1, 0, 1,
                                    "",           "UIController.SetVolume"};
inline constexpr SettingRow kSensitivity{
    "sensitivityValue", SettingKind::Slider, 1.4f, 0.1f, 5, "%.2f", "UIController.SetSensitivity"};
inline constexpr SettingRow kFieldOfView{"fieldOfView", SettingKind::Slider,          60, 60, 100,
                                         "%.0f°",       "UIController.SetFieldOfView"};
// The rows below are applied by their own settings row (ui/*_bar.h), the language by
// Localization, the screen mode at launch (ui/stored_screen_mode.h) and the pad's values with
// the key bindings (ui/stored_bindings.h).
inline constexpr SettingRow kInvertLook{"invertLook", SettingKind::Choice,         0, 0, 1,
                                        "",           "InvertLookBar.StateChanged"};
inline constexpr SettingRow kTextSpeed{"textSpeed", SettingKind::Choice,        1, 0, 3,
                                       "",          "TextSpeedBar.StateChanged"};
inline constexpr SettingRow kLanguage{"language", SettingKind::Choice,      0, 0, 1,
                                      "",         "Localization.SetEnglish"};
inline constexpr SettingRow kResolution{
    "resolutionIndex", SettingKind::Choice, -1, 0, -1, "", "ResolutionBar.StateChanged"};
inline constexpr SettingRow kFullScreen{"fullScreen", SettingKind::Choice,         -1, 0, 1,
                                        "",           "FullScreenBar.StateChanged"};
inline constexpr SettingRow kPadSensitivity{"padSensitivity",
                                            SettingKind::Slider,
                                            InputBindings::kDefaultPadSensitivity,
                                            0.2f,
                                            3,
                                            "",
                                            "ControlsScreen.SetPadSensitivity"};
inline constexpr SettingRow kPadDeadZone{"padDeadZone",
                                         SettingKind::Slider,
                                         InputBindings::kDefaultDeadZone,
                                         0,
                                         0.6f,
                                         "",
                                         "ControlsScreen.SetPadDeadZone"};

}  // namespace setting

// Every row, in the order the settings screen shows them.
std::span<const SettingRow* const> SettingsTable();
// The row stored under `key`, or null.
const SettingRow* FindSetting(std::string_view key);
// A slider's value as its row shows it ("1.40", "90°"); "" for a row shown by no label.
std::string ShownValue(const SettingRow& row, float value);

}  // namespace diner
