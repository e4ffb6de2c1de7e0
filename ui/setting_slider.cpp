/*
 * Ties a slider widget to a slider row of the settings table. Start shows the value in effect and
 * then listens to the slider; each move reaches Changed, whose WriteSetting ends by calling Show
 * on the sliders bound to the same key, this one included. Show sets the slider without notifying,
 * which keeps that round trip from starting another change.
 */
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
      .State("stored", &SettingSlider::Stored)
      .State("row", &SettingSlider::RowText)
      .Operation("Changed", &SettingSlider::Changed);
}

const SettingRow* SettingSlider::Row() const {
  const SettingRow* row = FindSetting(setting);
  // A key that belongs to a choice counts as no row, so callers need only a null check.
  return row && row->kind == SettingKind::Slider ? row : nullptr;
}

void SettingSlider::Start() {
  const SettingRow* row = Row();
  Slider* s = slider.Get();
  if (!row || !s) return;
  // The launch applied the stored value (and said so if it was bad): this only shows it.
  Show(SettingInEffect(GetWorld(), *row));
  s->onValueChanged.Subscribe(*this, [this](float value) { Changed(value); });
}

void SettingSlider::Changed(float value) {
  if (const SettingRow* row = Row()) WriteSetting(GetWorld(), *row, value);
}

void SettingSlider::Show(float value) {
  const SettingRow* row = Row();
  if (!row) return;
  // The range first: the row may be shown before the screen first opens.
  if (Slider* s = slider.Get()) {
    s->minValue = row->lo;
    s->maxValue = row->hi;
    s->wholeNumbers = row->whole;
    s->SetValueWithoutNotify(value);
  }
  // Formatted from the value passed in, not read back from the slider, so the label works without
  // one.
  if (Label* label = valueText.Get()) label->SetText(ShownValue(*row, value));
}

float SettingSlider::Stored() const {
  const SettingRow* row = Row();
  // Without a row the result is 0, which alone does not say that the row is absent; RowText does.
  return row ? StoredSetting(GetWorld().GetService<Settings>(), *row) : 0;
}

std::string SettingSlider::RowText() const {
  const SettingRow* row = Row();
  return row ? DescribeSetting(*row) : "no slider row of the settings table";
}

}  // namespace diner
