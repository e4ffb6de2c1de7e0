// Whole-text number parsing for the command line, scripts and tools: "1.5" yes, "1,5" or "" no.
#pragma once

#include <charconv>
#include <cmath>
#include <string_view>

namespace diner {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && p == end;
}

// A number the game can use: "nan" and "inf" are refused.
inline bool ParseFinite(std::string_view text, float& out) {
  return ParseNumber(text, out) && std::isfinite(out);
}

}  // namespace diner
