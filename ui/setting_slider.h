// A slider of the settings screen bound to a setting of the settings table
// (game/settings_table.h): it takes the row's range and steps, starts on the stored value, and
// each move applies it through the row's operation, stores it and shows it on the value label
// in the row's form. On the settings row, beside its slider.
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

 private:
  const SettingRow* Row() const;
  void Show(float value);
};

}  // namespace diner
