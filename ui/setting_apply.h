// The one way a setting's value reaches the game: through the operation its row of the settings
// table names ("UIController.SetSensitivity"), on the scene's component of that type, which
// applies it, stores it and moves what shows it. The settings screen's controls call the same
// operations; the console's value commands and the launch come through here.
#pragma once

namespace diner {

class World;
struct SettingRow;

// False when the scene has no such component (a test room without the screens) or the row
// names no operation.
bool ApplySetting(World& world, const SettingRow& row, float value);

}  // namespace diner
