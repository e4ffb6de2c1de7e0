#include "ui/setting_slider.h"

#include "game/settings_table.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/setting_apply.h"
#include "ui/stored_value.h"

namespace diner {

DINER_REGISTER(SettingSlider) {
  type.Base<Component>()
      .Field("setting", &SettingSlider::setting)
      .Field("slider", &SettingSlider::slider)
      .Field("valueText", &SettingSlider::valueText)
      .Operation("Changed", &SettingSlider::Changed);
}

const SettingRow* SettingSlider::Row() const {
  const SettingRow* row = FindSetting(setting);
  return row && row->kind == SettingKind::Slider ? row : nullptr;
}

void SettingSlider::Start() {
  const SettingRow* row = Row();
  Slider* s = slider.Get();
  if (!row || !s) return;
  s->minValue = row->lo;
  s->maxValue = row->hi;
  s->wholeNumbers = row->whole;
  // The launch applied the stored value (and said so if it was bad): this only shows it.
  s->SetValueWithoutNotify(StoredSetting(GetWorld().GetService<Settings>(), *row));
  Show(s->value);
  s->onValueChanged.Subscribe(*this, [this](float value) { Changed(value); });
}

void SettingSlider::Changed(float value) {
  const SettingRow* row = Row();
  if (!row) return;
  World& world = GetWorld();
  ApplySetting(world, *row, value);
  if (Settings* settings = world.GetService<Settings>()) settings->SetFloat(row->key, value);
  if (Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
  Show(value);
}

void SettingSlider::Show(float value) {
  if (Label* label = valueText.Get()) label->SetText(ShownValue(*Row(), value));
}

}  // namespace diner
