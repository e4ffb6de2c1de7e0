/*
 * Links a two-value settings row to the player's inverted look. The row starts from the player's
 * present state, and a change goes to the player and the settings; ApplyStored carries the stored
 * choice to the player without needing a row.
 */
#include "ui/invert_look_bar.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "player/player_controller.h"
#include "ui/stored_value.h"

namespace diner {

DINER_REGISTER(InvertLookBar) {
  type.Base<SettingsBar>();
}

void InvertLookBar::Start() {
  if (settingsValuesGroup.size() < 2) settingsValuesGroup = {"Off", "On"};
  const PlayerController* player = PlayerController::instance.Get();
  // With no player in the scene the row shows Off.
  currentSettingsGroupID = player && player->invertLook ? 1 : 0;
  LateStart();
}

void InvertLookBar::StateChanged(int currentID) {
  SettingsBar::StateChanged(currentID);
  if (PlayerController* player = PlayerController::instance.Get())
    player->SetInvertLook(currentID == 1);
  // Stored even when there is no player to change.
  if (Settings* settings = GetWorld().GetService<Settings>())
    settings->SetInt(kStoredKey, currentID == 1 ? 1 : 0);
}

void InvertLookBar::ApplyStored(World& world) {
  const float stored = ReadSetting(world.GetService<Settings>(), world.log, setting::kInvertLook);
  if (PlayerController* player = PlayerController::instance.Get())
    player->SetInvertLook(stored == 1);
}

}  // namespace diner
