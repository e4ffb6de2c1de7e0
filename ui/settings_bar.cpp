#include "ui/settings_bar.h"

#include "game/settings_table.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "platform/ui/label.h"
#include "ui/localization.h"
#include "ui/setting_apply.h"
#include "ui/stored_value.h"

namespace diner {

DINER_REGISTER(SettingsBar) {
  type.Base<Component>()
      .Field("currentSettingsGroupID", &SettingsBar::currentSettingsGroupID)
      .Field("settingsValuesGroup", &SettingsBar::settingsValuesGroup)
      .Field("valueText", &SettingsBar::valueText)
      .Field("setting", &SettingsBar::setting)
      .Operation("ClickNext", &SettingsBar::ClickNext)
      .Operation("ClickPrevious", &SettingsBar::ClickPrevious)
      .Operation("StateChanged", &SettingsBar::StateChanged);
}

void SettingsBar::Start() {
  if (const SettingRow* row = FindSetting(setting); row && row->kind == SettingKind::Choice)
    currentSettingsGroupID = static_cast<int>(StoredSetting(
        GetWorld().GetService<Settings>(), *row, static_cast<int>(settingsValuesGroup.size())));
  LateStart();
}

void SettingsBar::LateStart() {
  Localization* localization = Localization::instance.Get();
  if (localization && !followsLanguage_) {
    followsLanguage_ = true;
    localization->languageChanged.Subscribe(*this, [this] { ShowValue(shownIndex_); });
  }
  ShowValue(currentSettingsGroupID);
}

void SettingsBar::ClickNext() {
  const int count = static_cast<int>(settingsValuesGroup.size());
  if (count == 0) return;
  currentSettingsGroupID = currentSettingsGroupID + 1 >= count ? 0 : currentSettingsGroupID + 1;
  StateChanged(currentSettingsGroupID);
}

void SettingsBar::ClickPrevious() {
  const int count = static_cast<int>(settingsValuesGroup.size());
  if (count == 0) return;
  currentSettingsGroupID = currentSettingsGroupID - 1 < 0 ? count - 1 : currentSettingsGroupID - 1;
  StateChanged(currentSettingsGroupID);
}

void SettingsBar::StateChanged(int currentID) {
  ShowValue(currentID);
  const SettingRow* row = FindSetting(setting);
  if (!row || currentID < 0 || currentID >= static_cast<int>(settingsValuesGroup.size())) return;
  World& world = GetWorld();
  ApplySetting(world, *row, static_cast<float>(currentID));
  if (Settings* settings = world.GetService<Settings>()) settings->SetInt(row->key, currentID);
}

void SettingsBar::ShowValue(int index) {
  shownIndex_ = index;
  Label* label = valueText.Get();
  if (!label) return;
  const bool valid = index >= 0 && index < static_cast<int>(settingsValuesGroup.size());
  label->SetText(valid ? Localization::Text(settingsValuesGroup[static_cast<size_t>(index)])
                       : std::string());
}

}  // namespace diner
