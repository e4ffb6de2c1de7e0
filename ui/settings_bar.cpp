/*
 * Steps through a fixed list of texts and, when bound to a choice row, hands the chosen index to
 * WriteSetting. The buttons move currentSettingsGroupID and call the virtual StateChanged, which
 * updates the label first and writes second. WriteSetting comes back through Show, which sets only
 * index and label, so the change ends there. The index on the label is kept apart from the current
 * one, because StateChanged can show an entry without making it current.
 */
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
      .State("stored", &SettingsBar::Stored)
      .State("row", &SettingsBar::RowText)
      .Operation("ClickNext", &SettingsBar::ClickNext)
      .Operation("ClickPrevious", &SettingsBar::ClickPrevious)
      .Operation("StateChanged", &SettingsBar::StateChanged);
}

const SettingRow* SettingsBar::Row() const {
  const SettingRow* row = FindSetting(setting);
  return row && row->kind == SettingKind::Choice ? row : nullptr;
}

int SettingsBar::InEffect() const {
  const SettingRow* row = Row();
  // The list's length goes along as the number of choices. A plain row keeps its authored index.
  return row ? static_cast<int>(
                   SettingInEffect(GetWorld(), *row, static_cast<int>(settingsValuesGroup.size())))
             : currentSettingsGroupID;
}

void SettingsBar::Start() {
  currentSettingsGroupID = InEffect();
  LateStart();
}

void SettingsBar::LateStart() {
  Localization* localization = Localization::instance.Get();
  // The flag keeps a repeated LateStart from subscribing twice. It stays false while there is no
  // Localization, so a later call can still subscribe.
  if (localization && !followsLanguage_) {
    followsLanguage_ = true;
    // A row of the language itself shows the one now in effect.
    localization->languageChanged.Subscribe(*this, [this] {
      const SettingRow* row = Row();
      // An empty inEffect names no state to read, so the entry already on the label is only
      // translated again.
      if (row && row->inEffect[0] != '\0')
        Show(InEffect());
      else
        ShowValue(shownIndex_);
    });
  }
  ShowValue(currentSettingsGroupID);
}

void SettingsBar::Show(int index) {
  currentSettingsGroupID = index;
  ShowValue(index);
}

void SettingsBar::ClickNext() {
  const int count = static_cast<int>(settingsValuesGroup.size());
  if (count == 0) return;
  // With three values, 2 steps to 0.
  currentSettingsGroupID = currentSettingsGroupID + 1 >= count ? 0 : currentSettingsGroupID + 1;
  StateChanged(currentSettingsGroupID);
}

void SettingsBar::ClickPrevious() {
  const int count = static_cast<int>(settingsValuesGroup.size());
  // With an empty list the wrap below would give an index of -1.
  if (count == 0) return;
  // With three values, 0 steps back to 2.
  currentSettingsGroupID = currentSettingsGroupID - 1 < 0 ? count - 1 : currentSettingsGroupID - 1;
  StateChanged(currentSettingsGroupID);
}

void SettingsBar::StateChanged(int currentID) {
  ShowValue(currentID);
  const SettingRow* row = Row();
  // An index outside the list has blanked the label by now, but it must not reach the store.
  if (!row || currentID < 0 || currentID >= static_cast<int>(settingsValuesGroup.size())) return;
  WriteSetting(GetWorld(), *row, static_cast<float>(currentID));
}

float SettingsBar::Stored() const {
  const SettingRow* row = Row();
  return row ? StoredSetting(GetWorld().GetService<Settings>(), *row,
                             static_cast<int>(settingsValuesGroup.size()))
             : -1;
}

std::string SettingsBar::RowText() const {
  const SettingRow* row = Row();
  return row ? DescribeSetting(*row) : "a plain row: its value only changes its label";
}

void SettingsBar::ShowValue(int index) {
  shownIndex_ = index;
  Label* label = valueText.Get();
  if (!label) return;
  const bool valid = index >= 0 && index < static_cast<int>(settingsValuesGroup.size());
  // The list keeps the authored texts and is translated only here, so a language switch needs no
  // change to it.
  label->SetText(valid ? Localization::Text(settingsValuesGroup[static_cast<size_t>(index)])
                       : std::string());
}

}  // namespace diner
