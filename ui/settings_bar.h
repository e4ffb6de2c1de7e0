// One row of the settings screen: shows one value out of a fixed list, with a previous and a
// next button beside it that step through the list and wrap at either end. A plain row only
// changes its label; a row that names a `setting` of the settings table (game/settings_table.h)
// starts on the choice in effect and each choice is the setting's change (ui/setting_apply.h:
// applied, stored, shown); the resolution's row overrides StateChanged. The value is shown in
// the current language and follows a switch of it. The inspector shows its row and stored value.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace diner {

class Label;
struct SettingRow;

class SettingsBar : public Component {
  DINER_COMPONENT(SettingsBar)

 public:
  int currentSettingsGroupID = 0;                // index of the shown value (authored start)
  std::vector<std::string> settingsValuesGroup;  // the row's values, in display order
  Ref<Label> valueText;                          // where the current value is shown
  std::string setting;  // the stored key of a choice of the settings table; "" for none

  // The choice in effect of its setting, if it has one, then LateStart.
  void Start() override;

  // Shows the value at currentSettingsGroupID and follows the language from then on.
  virtual void LateStart();
  // Steps the index by one, wrapping, then StateChanged with it.
  void ClickNext();
  void ClickPrevious();
  // Shows the value at `currentID`; the index itself is left alone. Out-of-range ids show "".
  // With a setting, the choice is applied and stored too.
  virtual void StateChanged(int currentID);
  // Makes `index` the current one and shows it, applying nothing.
  void Show(int index);

  //---- Read-outs (the inspector) ---------------------------------------------------------------
  float Stored() const;  // -1 for a plain row
  std::string RowText() const;

 protected:
  void ShowValue(int index);

 private:
  const SettingRow* Row() const;
  int InEffect() const;

  int shownIndex_ = -1;  // the entry on the label, shown again when the language switches
  bool followsLanguage_ = false;
};

}  // namespace diner
