/*
 * Ties a row of speed choices to the dialogs' typingTimeScale. Start works back from the scale in
 * force to the row's index, while StateChanged passes a new choice to the dialogs and then to the
 * store. ApplyStored sets the scale from the store and needs no row on screen.
 */
#include "ui/text_speed_bar.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "story/dialog_controller.h"
#include "ui/stored_value.h"

namespace diner {

DINER_REGISTER(TextSpeedBar) {
  type.Base<SettingsBar>();
}

namespace {

void ApplySpeed(int index) {
  if (index < 0 || index >= TextSpeedBar::kSpeedCount) return;
  if (DialogController* dialogs = DialogController::instance.Get())
    dialogs->typingTimeScale = TextSpeedBar::kTimeScales[index];
}

}  // namespace

void TextSpeedBar::Start() {
  // Labels of any other count are replaced, so that each index has both a label and a scale.
  if (static_cast<int>(settingsValuesGroup.size()) != kSpeedCount)
    settingsValuesGroup = {"Slow", "Normal", "Fast", "Instant"};
  currentSettingsGroupID = kNormal;
  // Exact comparison finds a scale copied from this table; any other scale leaves the row on
  // normal.
  if (const DialogController* dialogs = DialogController::instance.Get())
    for (int i = 0; i < kSpeedCount; ++i)
      if (dialogs->typingTimeScale == kTimeScales[i]) currentSettingsGroupID = i;
  LateStart();
}

void TextSpeedBar::StateChanged(int currentID) {
  SettingsBar::StateChanged(currentID);
  if (currentID < 0 || currentID >= kSpeedCount) return;
  ApplySpeed(currentID);
  if (Settings* settings = GetWorld().GetService<Settings>())
    settings->SetInt(kStoredKey, currentID);
}

void TextSpeedBar::ApplyStored(World& world) {
  ApplySpeed(
      static_cast<int>(ReadSetting(world.GetService<Settings>(), world.log, setting::kTextSpeed)));
}

}  // namespace diner
