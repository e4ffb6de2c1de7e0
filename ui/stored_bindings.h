// The controls as stored in the settings file: one whole number per action for its key or
// mouse button ("bindWalkForward", ...), and the pad's look sensitivity and dead zone. A
// stored binding that names no key, or one another action already has, falls back to that
// action's default with a warning naming the key; an absent one is the default, quietly.
#pragma once

#include <string>

#include "game/input_actions.h"

namespace diner {

class Log;
class Settings;

// "bindWalkForward", "bindPress", ...
std::string BindingKey(ActionId action);
// Reads every stored binding into `bindings` (defaults where nothing usable is stored).
// Settings may be null: the defaults.
void LoadStoredBindings(const Settings* settings, Log& log, InputBindings& bindings);
// Writes every binding and the pad settings (rows of game/settings_table.h).
void StoreBindings(Settings* settings, const InputBindings& bindings);

}  // namespace diner
