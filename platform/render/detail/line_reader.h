// Reads our small text formats (materials, volume profiles) a line at a time: "#" starts a
// comment, blank lines are skipped, and errors name the line.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace diner::detail {

class LineReader {
 public:
  explicit LineReader(std::string_view text) : in_{std::string(text)} {}

  // The next line that has words; false at the end of the text.
  bool Next(std::istringstream& words) {
    std::string line;
    while (std::getline(in_, line)) {
      ++number_;
      if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      words.clear();
      words.str(line);
      return true;
    }
    return false;
  }
  // Sets `error` to "line N: what" for the line last read; returns null for the caller.
  std::nullptr_t Fail(std::string& error, const std::string& what) const {
    error = "line " + std::to_string(number_) + ": " + what;
    return nullptr;
  }

 private:
  std::istringstream in_;
  int number_ = 0;
};

}  // namespace diner::detail
