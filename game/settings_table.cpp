/*
 * Looks up setting rows and uses their limits to format, check and describe values. A negative hi
 * or defaultValue is a marker, not a limit, and is tested before the number is used.
 */
#include "game/settings_table.h"

#include <algorithm>
#include <cmath>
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
  const bool percent = std::string_view(row.shown).ends_with("%%");
  char text[32];
  // The doubled percent sign prints as one, so 0.5 with "%.0f%%" gives "50%".
  std::snprintf(text, sizeof text, row.shown, static_cast<double>(value) * (percent ? 100 : 1));
  return text;
}

namespace {

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

bool TakeSettingValue(const SettingRow& row, float& value, std::string& why) {
  // Tested first because clamp would let NaN through and turn infinity into an end of the range.
  if (!std::isfinite(value)) return why = "takes no " + Number(value), false;
  if (row.kind == SettingKind::Slider) {
    // Clamped, then rounded: for 60 to 100 in whole steps, 72.6 becomes 73 and 140 becomes 100.
    value = std::clamp(value, row.lo, row.hi);
    if (row.whole) value = std::round(value);
    return true;
  }
  // Must precede the range check, which would refuse every index against 0 to -1 with a misleading
  // message.
  if (row.hi < 0)
    return why = "is one of the machine's modes, chosen on the settings screen", false;
  if (value != std::floor(value) || value < row.lo || value > row.hi)
    return why = "takes a whole number from " + Number(row.lo) + " to " + Number(row.hi), false;
  return true;
}

std::string DescribeSetting(const SettingRow& row) {
  std::string text = row.hi < 0 ? std::string("one of the machine's modes")
                                : Number(row.lo) + " .. " + Number(row.hi);
  text +=
      ", default " + (row.defaultValue < 0 ? std::string("as found") : Number(row.defaultValue));
  if (row.appliedBy[0] != '\0') text += ", applied by " + std::string(row.appliedBy);
  if (row.restoredBy[0] != '\0') text += ", read at launch by " + std::string(row.restoredBy);
  return text;
}

}  // namespace diner
