#include "ui/settings_bar.h"

#include "platform/core/type_builder.h"
#include "platform/ui/label.h"
#include "ui/localization.h"

namespace diner {

DINER_REGISTER(SettingsBar) {
  type.Base<Component>()
      .Field("currentSettingsGroupID", &SettingsBar::currentSettingsGroupID)
      .Field("settingsValuesGroup", &SettingsBar::settingsValuesGroup)
      .Field("valueText", &SettingsBar::valueText)
      .Operation("ClickNext", &SettingsBar::ClickNext)
      .Operation("ClickPrevious", &SettingsBar::ClickPrevious)
      .Operation("StateChanged", &SettingsBar::StateChanged);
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
