// Small text helpers for what players and developers type: ASCII only, as the names and
// commands they are compared with are.
#pragma once

#include <string>
#include <string_view>

namespace diner {

// Without the spaces at either end; `spaces` says which bytes count (a script line's tabs and
// carriage return too).
inline std::string_view TrimSpaces(std::string_view text, std::string_view spaces = " ") {
  const size_t first = text.find_first_not_of(spaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

// A-Z lowered; every other byte (UTF-8 included) kept.
inline std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace diner
