// The names players know the keys and mouse buttons by, in the game's language, for the
// controls screen and its messages: "Left Ctrl" and "左Ctrl", "`", "W", "鼠标左键". The names
// scripts and the settings file use ("lctrl", "backquote"; KeyName) stay as they are.
#pragma once

#include <string>

#include "platform/core/input_bindings.h"

namespace diner {

// `binding`'s name in English or in Chinese; letters and digits as printed on the keys.
std::string PlayerKeyName(const KeyBinding& binding, bool english);

}  // namespace diner
