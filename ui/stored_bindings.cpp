#include "ui/stored_bindings.h"

#include <cctype>

#include "game/settings_table.h"
#include "platform/core/log.h"
#include "platform/data/settings.h"
#include "ui/stored_value.h"

namespace diner {

std::string BindingKey(InputAction action) {
  std::string name(ActionName(action));
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return "bind" + name;
}

void LoadStoredBindings(const Settings* settings, Log& log, InputBindings& bindings) {
  bindings.ResetToDefaults();
  if (!settings) return;
  const int count = InputBindings::kActionCount;
  // Stored bindings first, each one only if it is a key and still free; then every action
  // that got none takes its default, unless a stored one has taken that.
  std::array<bool, InputBindings::kActionCount> stored{};
  InputBindings loaded;
  for (int i = 0; i < count; ++i)
    loaded.SetKeys(static_cast<InputAction>(i), {});
  for (int i = 0; i < count; ++i) {
    const auto action = static_cast<InputAction>(i);
    const std::string key = BindingKey(action);
    if (!settings->HasKey(key)) continue;
    const KeyBinding binding =
        settings->IsInt(key) ? KeyBinding::FromCode(settings->GetInt(key)) : KeyBinding();
    const InputAction holder = loaded.ActionWith(binding);
    if (!binding.Bound() || holder != InputAction::Count) {
      log.Warning("settings: \"" + key + "\" " +
                  (binding.Bound() ? "is " + binding.Name() + ", already " +
                                         std::string(ActionName(holder)) + "'s"
                                   : std::string("names no key")) +
                  "; using " + InputBindings::DefaultKeys(action).Name());
      continue;
    }
    loaded.SetKeys(action, binding);
    stored[i] = true;
  }
  for (int i = 0; i < count; ++i) {
    const auto action = static_cast<InputAction>(i);
    if (stored[i]) {
      bindings.SetKeys(action, loaded.Keys(action));
      continue;
    }
    const KeyBinding fallback = InputBindings::DefaultKeys(action);
    const bool taken = loaded.ActionWith(fallback) != InputAction::Count;
    if (taken)
      log.Warning("settings: " + std::string(ActionName(action)) + " has no key: its default " +
                  fallback.Name() + " is stored for another action");
    bindings.SetKeys(action, taken ? KeyBinding() : fallback);
    loaded.SetKeys(action, bindings.Keys(action));
  }
  bindings.padSensitivity = ReadSetting(settings, log, setting::kPadSensitivity);
  bindings.padDeadZone = ReadSetting(settings, log, setting::kPadDeadZone);
}

void StoreBindings(Settings* settings, const InputBindings& bindings) {
  if (!settings) return;
  for (int i = 0; i < InputBindings::kActionCount; ++i) {
    const auto action = static_cast<InputAction>(i);
    settings->SetInt(BindingKey(action), bindings.Keys(action).Code());
  }
  settings->SetFloat(setting::kPadSensitivity.key, bindings.padSensitivity);
  settings->SetFloat(setting::kPadDeadZone.key, bindings.padDeadZone);
}

}  // namespace diner
