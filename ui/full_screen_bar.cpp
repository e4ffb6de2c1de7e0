#include "ui/full_screen_bar.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "ui/stored_value.h"

namespace diner {

DINER_REGISTER(FullScreenBar) {
  type.Base<SettingsBar>();
}

void FullScreenBar::Start() {
  World& world = GetWorld();
  if (settingsValuesGroup.size() < 2) settingsValuesGroup = {"Off", "On"};
  const Settings* settings = world.GetService<Settings>();
  const int current = world.screen.FullScreen() ? 1 : 0;
  const int stored = ReadStoredIndex(settings, world.log, kStoredKey, -1, 2);
  currentSettingsGroupID = stored >= 0 ? stored : current;
  LateStart();
  if (stored >= 0 && stored != current) world.screen.SetFullScreen(stored == 1);
}

void FullScreenBar::StateChanged(int currentID) {
  SettingsBar::StateChanged(currentID);
  World& world = GetWorld();
  world.screen.SetFullScreen(currentID == 1);
  if (Settings* settings = world.GetService<Settings>()) settings->SetInt(kStoredKey, currentID);
}

}  // namespace diner
