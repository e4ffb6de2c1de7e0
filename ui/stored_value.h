// Reading a stored setting that the player could have edited by hand: a value that is of the
// wrong type or out of its range falls back to the default, with one warning naming the key.
// An absent key is the first launch and gives the default quietly.
#pragma once

#include <string_view>

namespace diner {

class Log;
class Settings;
struct SettingRow;

// A float in [lo, hi]. Settings may be null (no store): the default.
float ReadStoredFloat(const Settings* settings, Log& log, std::string_view key, float fallback,
                      float lo, float hi);
// An index into a list of `count` entries, stored as an integer.
int ReadStoredIndex(const Settings* settings, Log& log, std::string_view key, int fallback,
                    int count);
// A row of the settings table (game/settings_table.h) by its range; `choices` counts a choice
// row whose list is the machine's.
float ReadSetting(const Settings* settings, Log& log, const SettingRow& row, int choices = 0);
// The same without a warning: for what shows a value the launch has already read.
float StoredSetting(const Settings* settings, const SettingRow& row, int choices = 0);

}  // namespace diner
