#include "game/settings_table.h"

#include <cstdio>
#include <string>

namespace diner {

const SettingRow* FindSetting(std::string_view key) {
  for (const SettingRow* row : SettingsTable())
    if (key == row->key) return row;
  return nullptr;
}

std::string ShownValue(const SettingRow& row, float value) {
  if (row.shown[0] == '\0') return "";
  char text[32];
  std::snprintf(text, sizeof text, row.shown, static_cast<double>(value));
  return text;
}

}  // namespace diner
