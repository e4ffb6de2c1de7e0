// The one way a setting's value reaches the game: through the operation its row of the settings
// table names ("UIController.SetSensitivity"), on the scene's component of that type. A change
// (the screen's rows, the console, the inspector) is taken as the row takes it, applied, stored,
// and shown on every row of the screens bound to the setting; the launch only applies.
#pragma once

#include <string>

namespace diner {

class World;
struct SettingRow;

// False when the scene has no such component (a test room without the screens) or the row
// names no operation.
bool ApplySetting(World& world, const SettingRow& row, float value);
// A change: "" when taken (stored and shown even where the scene has nothing to apply it),
// else why it was refused, with nothing changed.
std::string WriteSetting(World& world, const SettingRow& row, float value);
// Stores the value under the row's key: a float for a slider, a whole number for a choice.
void StoreSetting(World& world, const SettingRow& row, float value);
// Puts the value on every SettingSlider and SettingsBar of the scene bound to the row, shown
// or not, without applying it again.
void ShowSetting(World& world, const SettingRow& row, float value);
// The value in effect: the row's state of that when it names one and the scene has it, else
// the stored value (the default when none), read without a warning.
float SettingInEffect(const World& world, const SettingRow& row, int choices = 0);

}  // namespace diner
