// Reads automation scripts: one command a line, `#` starts a comment, words may be quoted
// ("Coffee Machine"). Syntax is checked for the whole file before anything runs.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/script.h"

namespace diner {

class ScriptParser {
 public:
  // Parses `text`; false with `error` = "line N: what is wrong" at the first bad line.
  static bool Parse(std::string_view text, Script& out, std::string& error);
  // Every command Parse knows (the table, app/script.h).
  static std::span<const ScriptCommandInfo> Commands();
  // The usage of every command, for --help and error messages.
  static std::string Summary();
};

}  // namespace diner
