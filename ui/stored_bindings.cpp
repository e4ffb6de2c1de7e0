/*
 * Moves the controls between InputBindings and the settings store, one integer code per action.
 * Loading takes two passes: the first collects usable stored keys in a scratch copy, the second
 * fills the remaining actions with defaults. A stored key therefore wins over another action's
 * default, whichever action comes first. The pad values are read last, apart from the keys.
 */
#include "ui/stored_bindings.h"

#include <cctype>
#include <vector>

#include "game/settings_table.h"
#include "platform/core/log.h"
#include "platform/data/settings.h"
#include "ui/stored_value.h"

namespace diner {

std::string BindingKey(ActionId action) {
  std::string name(ActionName(action));
  // "walkForward" gives "bindWalkForward". The cast to unsigned char is needed because toupper is
  // undefined for negative char values.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return "bind" + name;
}

void LoadStoredBindings(const Settings* settings, Log& log, InputBindings& bindings) {
  // Done before the null check, so a caller without settings still gets a full set of defaults.
  bindings.ResetToDefaults();
  if (!settings) return;
  const int count = bindings.ActionCount();
  // Stored bindings first, each one only if it is a key and still free; then every action
  // that got none takes its default, unless a stored one has taken that.
  std::vector<bool> stored(static_cast<size_t>(count));
  // The copy is emptied so that ActionWith finds only stored keys accepted so far. With the
  // defaults left in, a stored key that is another action's default would be refused as taken.
  InputBindings loaded = bindings;
  for (int i = 0; i < count; ++i)
    loaded.SetKeys(ActionId(i), {});
  for (int i = 0; i < count; ++i) {
    const ActionId action(i);
    const std::string key = BindingKey(action);
    if (!settings->HasKey(key)) continue;
    // A stored value that is not an integer becomes an unbound binding and is refused below like a
    // code that names no key.
    const KeyBinding binding =
        settings->IsInt(key) ? KeyBinding::FromCode(settings->GetInt(key)) : KeyBinding();
    const ActionId holder = loaded.ActionWith(binding);
    // When two actions store the same key, the one with the lower index keeps it and the later one
    // is left to the second pass.
    if (!binding.Bound() || !holder.IsNone()) {
      log.Warning("settings: \"" + key + "\" " +
                  (binding.Bound() ? "is " + binding.Name() + ", already " +
                                         std::string(ActionName(holder)) + "'s"
                                   : std::string("names no key")) +
                  "; using " + bindings.DefaultKeys(action).Name());
      continue;
    }
    loaded.SetKeys(action, binding);
    stored[i] = true;
  }
  for (int i = 0; i < count; ++i) {
    const ActionId action(i);
    if (stored[i]) {
      bindings.SetKeys(action, loaded.Keys(action));
      continue;
    }
    const KeyBinding fallback = bindings.DefaultKeys(action);
    const bool taken = !loaded.ActionWith(fallback).IsNone();
    if (taken)
      log.Warning("settings: " + std::string(ActionName(action)) + " has no key: its default " +
                  fallback.Name() + " is stored for another action");
    // If one action has stored the default key of a second, and the second has nothing stored, the
    // second ends up with no key rather than sharing it.
    bindings.SetKeys(action, taken ? KeyBinding() : fallback);
    // Recorded in the copy too, so the defaults checked after this one see the key as held.
    loaded.SetKeys(action, bindings.Keys(action));
  }
  bindings.padSensitivity = ReadSetting(settings, log, setting::kPadSensitivity);
  bindings.padDeadZone = ReadSetting(settings, log, setting::kPadDeadZone);
}

void StoreBindings(Settings* settings, const InputBindings& bindings) {
  if (!settings) return;
  for (int i = 0; i < bindings.ActionCount(); ++i) {
    const ActionId action(i);
    // Keys still at their defaults are written as well.
    settings->SetInt(BindingKey(action), bindings.Keys(action).Code());
  }
  settings->SetFloat(setting::kPadSensitivity.key, bindings.padSensitivity);
  settings->SetFloat(setting::kPadDeadZone.key, bindings.padDeadZone);
}

}  // namespace diner
