// A slider of the settings screens bound to a setting of the settings table
// (game/settings_table.h): it takes the row's range and steps, starts on the value in effect,
// and each move is the setting's change (ui/setting_apply.h): applied through the row's
// operation, stored, and shown on the value label in the row's form. On the settings row,
// beside its slider; the inspector shows its row and stored value.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace diner {

class Label;
class Slider;
struct SettingRow;

class SettingSlider : public Component {
  DINER_COMPONENT(SettingSlider)

 public:
  std::string setting;   // the stored key of a slider row of the settings table
  Ref<Slider> slider;    // the row's slider
  Ref<Label> valueText;  // where the value is shown; may be empty

  void Start() override;
  // Applies, stores and shows `value` (the slider's own moves come here).
  void Changed(float value);
  // Moves the slider and the label to `value`, applying nothing.
  void Show(float value);

  //---- Read-outs (the inspector) ---------------------------------------------------------------
  float Stored() const;
  std::string RowText() const;

 private:
  const SettingRow* Row() const;
};

}  // namespace diner
