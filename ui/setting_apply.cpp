/*
 * Carries a setting's value to the game, the settings store and the rows on screen. WriteSetting
 * chains the steps of a change, and ApplySetting finds the operation at run time from the
 * "Type.member" text of the row. SettingInEffect goes the other way, reading a field of the named
 * component before it falls back to the stored value. ShowSetting calls only the rows' Show, so a
 * change that began at a row does not return as a second change.
 */
#include "ui/setting_apply.h"

#include <cmath>
#include <string_view>

#include "game/settings_table.h"
#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "ui/setting_slider.h"
#include "ui/settings_bar.h"
#include "ui/stored_value.h"

namespace diner {

namespace {

// The component of the type a "Type.member" names, and the member's name.
Component* Holder(const World& world, std::string_view named, std::string_view& member) {
  // In "UIController.SetSensitivity" the dot is at 12, so the first 12 characters name the type
  // and the member starts at 13. Text without a dot gives null and leaves member as it was.
  const size_t dot = named.find('.');
  if (dot == std::string_view::npos) return nullptr;
  member = named.substr(dot + 1);
  // The controls screen's own object is shown only while it is open.
  return world.FindFirst(named.substr(0, dot), true);
}

}  // namespace

bool ApplySetting(World& world, const SettingRow& row, float value) {
  std::string_view name;
  Component* target = Holder(world, row.appliedBy, name);
  const TypeInfo* type = target ? target->StaticTypeInfo() : nullptr;
  const OperationInfo* op = type ? type->FindOperation(name) : nullptr;
  if (!op) return false;
  // The value arrives as a float and is turned into what the operation takes: 1.0 is passed as 1
  // to an Int and as true to a Bool, where anything but zero is true. An operation of another kind
  // is not called.
  switch (op->arg) {
    case ArgKind::Float:
      op->call(*target, Argument(value));
      return true;
    case ArgKind::Int:
      op->call(*target, Argument(static_cast<int>(std::lround(value))));
      return true;
    case ArgKind::Bool:
      op->call(*target, Argument(value != 0));
      return true;
    default:
      return false;
  }
}

std::string WriteSetting(World& world, const SettingRow& row, float value) {
  std::string why;
  // Must come first: a refused value returns here, before the game, the store or a row has seen
  // it.
  if (!TakeSettingValue(row, value, why)) return std::string(row.key) + " " + why;
  ApplySetting(world, row, value);
  StoreSetting(world, row, value);
  ShowSetting(world, row, value);
  return "";
}

void StoreSetting(World& world, const SettingRow& row, float value) {
  Settings* settings = world.GetService<Settings>();
  if (!settings) return;
  // Rounds rather than truncates, so a choice that arrives as 1.9999 is stored as 2 and not as 1.
  if (row.kind == SettingKind::Slider)
    settings->SetFloat(row.key, value);
  else
    settings->SetInt(row.key, static_cast<int>(std::lround(value)));
}

void ShowSetting(World& world, const SettingRow& row, float value) {
  for (SettingSlider* slider : world.FindAll<SettingSlider>(true))
    if (slider->setting == row.key) slider->Show(value);
  for (SettingsBar* bar : world.FindAll<SettingsBar>(true))
    if (bar->setting == row.key) bar->Show(static_cast<int>(std::lround(value)));
}

float SettingInEffect(const World& world, const SettingRow& row, int choices) {
  std::string_view name;
  const Component* holder = Holder(world, row.inEffect, name);
  const TypeInfo* type = holder ? holder->StaticTypeInfo() : nullptr;
  const FieldInfo* state = type ? type->FindField(name) : nullptr;
  // Here write produces a Value from the component's field. A field without it, or a value that is
  // neither bool nor number, drops through to the stored setting.
  if (state && state->write) {
    const Value value = state->write(*holder);
    if (value.IsBool()) return value.AsBool() ? 1 : 0;
    if (value.IsNumber()) return static_cast<float>(value.AsNumber());
  }
  return StoredSetting(world.GetService<Settings>(), row, choices);
}

}  // namespace diner
