#include "game/settings_table.h"

#include <cstdio>
#include <string>

namespace diner {

namespace {

// clang-format off
constexpr const SettingRow* kRows[] = {
    &setting::kVolume, &setting::kSensitivity, &setting::kInvertLook, &setting::kFieldOfView,
    &setting::kTextSpeed, &setting::kLanguage, &setting::kResolution, &setting::kFullScreen,
    &setting::kPadSensitivity, &setting::kPadDeadZone,
};
// clang-format on

}  // namespace

std::span<const SettingRow* const> SettingsTable() {
  return kRows;
}

const SettingRow* FindSetting(std::string_view key) {
  for (const SettingRow* row : kRows)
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
