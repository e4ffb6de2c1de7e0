// JSON text <-> Value, for scene, template and settings files. Comments are allowed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace diner {

// Parses `text` into `out`. On failure returns false and sets `error` to
// "line L, column C: what was expected"; `out` is then unspecified. Never throws.
// Nesting deeper than 256 arrays or objects is refused, so no file can exhaust the stack.
bool ParseJson(std::string_view text, Value& out, std::string& error);

// Writes `value` as JSON; `indent` < 0 gives one line. Non-finite numbers become null.
std::string ToJson(const Value& value, int indent = 2);

// No content or settings file comes near this; a hostile one of a gigabyte would take the
// memory of several.
constexpr size_t kMaxTextFileBytes = size_t{64} << 20;

// Reads a whole regular file; false (with `error` set to the reason) when it cannot be read,
// is a directory, a FIFO or a device ("is not a regular file", asked before opening, so a
// FIFO cannot block), or holds more than `maxBytes` ("larger than 64 MiB").
bool ReadTextFile(const std::string& path, std::string& out, std::string& error,
                  size_t maxBytes = kMaxTextFileBytes);

}  // namespace diner
