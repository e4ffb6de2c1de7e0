// Reads automation scripts: one command a line, `#` starts a comment, words may be quoted
// ("Coffee Machine"). Syntax is checked for the whole file before anything runs.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/script.h"

namespace diner {

struct ScriptCommandInfo {
  const char* name;     // the first word of the line
  const char* usage;    // the command with its arguments, as --help and the docs show it
  const char* meaning;  // a few words for --help; may be empty
};

class ScriptParser {
 public:
  // Parses `text`; false with `error` = "line N: what is wrong" at the first bad line.
  static bool Parse(std::string_view text, Script& out, std::string& error);
  // Every command Parse knows.
  static std::span<const ScriptCommandInfo> Commands();
  // The usage of every command, for --help and error messages.
  static std::string Summary();
};

}  // namespace diner
