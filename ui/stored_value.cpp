/*
 * Reads a setting from the store and checks it before it is used. ReadSetting picks the float or
 * the index reader by the row's kind. Both return the default quietly for a null store or an
 * absent key, and warn through one shared helper when a value is there but cannot be used.
 * StoredSetting takes the same path with a log of its own, so the caller's log hears nothing.
 */
#include "ui/stored_value.h"

#include <cmath>
#include <string>

#include "game/settings_table.h"
#include "platform/core/log.h"
#include "platform/data/settings.h"

namespace diner {

namespace {

void WarnFallback(Log& log, std::string_view key, const std::string& why, const std::string& used) {
  log.Warning("settings: \"" + std::string(key) + "\" " + why + "; using " + used);
}

}  // namespace

float ReadStoredFloat(const Settings* settings, Log& log, std::string_view key, float fallback,
                      float lo, float hi) {
  if (!settings || !settings->HasKey(key)) return fallback;
  const float value = settings->GetFloat(key, fallback);
  // Both ends count as in range; NaN and the infinities are turned down whatever the bounds.
  if (std::isfinite(value) && value >= lo && value <= hi) return value;
  WarnFallback(log, key,
               "holds " + std::to_string(value) + ", outside " + std::to_string(lo) + " .. " +
                   std::to_string(hi),
               std::to_string(fallback));
  return fallback;
}

int ReadStoredIndex(const Settings* settings, Log& log, std::string_view key, int fallback,
                    int count) {
  if (!settings || !settings->HasKey(key)) return fallback;
  // Tested before GetInt, so a value of the wrong type gets its own wording in the log.
  if (!settings->IsInt(key)) {
    WarnFallback(log, key, "is not a whole number", std::to_string(fallback));
    return fallback;
  }
  const int value = settings->GetInt(key, fallback);
  if (value >= 0 && value < count) return value;
  WarnFallback(
      log, key,
      "holds " + std::to_string(value) + ", not one of the " + std::to_string(count) + " entries",
      std::to_string(fallback));
  return fallback;
}

float ReadSetting(const Settings* settings, Log& log, const SettingRow& row, int choices) {
  if (row.kind == SettingKind::Slider)
    return ReadStoredFloat(settings, log, row.key, row.defaultValue, row.lo, row.hi);
  // A negative hi marks a list whose length the caller passes in; otherwise hi is the last index,
  // so 3 gives a count of 4 and accepts 0 .. 3.
  const int count = row.hi < 0 ? choices : static_cast<int>(row.hi) + 1;
  return static_cast<float>(
      ReadStoredIndex(settings, log, row.key, static_cast<int>(row.defaultValue), count));
}

float StoredSetting(const Settings* settings, const SettingRow& row, int choices) {
  Log unheard;
  return ReadSetting(settings, unheard, row, choices);
}

}  // namespace diner
