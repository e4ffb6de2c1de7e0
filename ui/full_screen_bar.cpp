/*
 * Links a two-value settings row to the screen: Start reads the mode the screen is in, not the
 * stored one, and a change switches it and stores the index.
 */
#include "ui/full_screen_bar.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"

namespace diner {

DINER_REGISTER(FullScreenBar) {
  type.Base<SettingsBar>();
}

void FullScreenBar::Start() {
  // Index 1 needs a second value to show.
  if (settingsValuesGroup.size() < 2) settingsValuesGroup = {"Off", "On"};
  currentSettingsGroupID = GetWorld().screen.FullScreen() ? 1 : 0;
  LateStart();
}

void FullScreenBar::StateChanged(int currentID) {
  SettingsBar::StateChanged(currentID);
  World& world = GetWorld();
  world.screen.SetFullScreen(currentID == 1);
  if (Settings* settings = world.GetService<Settings>()) settings->SetInt(kStoredKey, currentID);
}

}  // namespace diner
