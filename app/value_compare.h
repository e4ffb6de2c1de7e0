// How `expect` compares what the game holds with what the script wrote.
#pragma once

#include <string>

#include "app/script.h"
#include "platform/core/value.h"

namespace diner {

// The script's VALUE: "quoted text" is a string; otherwise JSON (numbers, true, false, null,
// [1, 2, 3]); anything else is taken as a bare string (a path, a word).
Value ParseExpectedValue(const std::string& text);

// Numbers match within 1e-4 (relative for large ones), arrays element by element.
// Ordering needs two numbers; `contains` needs a string or an array. Returns false with
// `error` set when the comparison cannot be made at all.
bool CompareValues(const Value& actual, Compare op, const Value& expected, bool& result,
                   std::string& error);

// A value as the runner prints it: strings quoted.
std::string DescribeValue(const Value& v);

}  // namespace diner
