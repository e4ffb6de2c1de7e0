// Whole-text number parsing for the command line and scripts: "1.5" yes, "1,5" or "" no.
#pragma once

#include <charconv>
#include <string_view>

namespace diner {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

}  // namespace diner
