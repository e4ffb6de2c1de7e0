/*
 * Turns a script's expected text into a Value and tests a game value against it. The kind
 * ParseExpectedValue picks decides which rule CompareValues can apply. Equality and array
 * containment go through Same, ordering through NearlyEqual directly, so numbers meet one
 * tolerance in both.
 */
#include "app/value_compare.h"

#include <algorithm>
#include <cmath>

#include "platform/data/json_value.h"

namespace diner {
namespace {

// The 1.0 floor keeps the tolerance at 1e-4 for small numbers: 0 matches 0.00005. At 10000 it
// grows to about 1, so 10000 matches 10000.9.
bool NearlyEqual(double a, double b) {
  return std::fabs(a - b) <= 1e-4 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The null rule looks only at `a`, so the game's value must be passed first.
bool Same(const Value& a, const Value& b) {
  if (a.IsNumber() && b.IsNumber()) return NearlyEqual(a.AsNumber(), b.AsNumber());
  if (a.IsArray() && b.IsArray()) {
    if (a.AsArray().size() != b.AsArray().size()) return false;
    for (size_t i = 0; i < a.AsArray().size(); ++i)
      if (!Same(a.AsArray()[i], b.AsArray()[i])) return false;
    return true;
  }
  // A reference that names nothing reads as null; "" says the same in a script.
  if (a.IsNull() && b.IsString()) return b.AsString().empty();
  return a == b;
}

}  // namespace

Value ParseExpectedValue(const std::string& text) {
  // The size check stops a lone quote from serving as both ends. Quoted "5" stays a string, while
  // bare 5 becomes a number below.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return text.substr(1, text.size() - 2);
  Value v;
  std::string error;
  if (ParseJson(text, v, error)) return v;
  return text;
}

bool CompareValues(const Value& actual, Compare op, const Value& expected, bool& result,
                   std::string& error) {
  switch (op) {
    case Compare::Equal:
      result = Same(actual, expected);
      return true;
    case Compare::NotEqual:
      result = !Same(actual, expected);
      return true;
    case Compare::Contains:
      if (actual.IsString()) {
        // An unquoted 12 arrives as a number, so its text form is searched for.
        const std::string needle = expected.IsString() ? expected.AsString() : expected.ToText();
        result = actual.AsString().find(needle) != std::string::npos;
        return true;
      }
      if (actual.IsArray()) {
        result = std::any_of(actual.AsArray().begin(), actual.AsArray().end(),
                             [&](const Value& e) { return Same(e, expected); });
        return true;
      }
      error = std::string("'contains' needs a string or an array, the field holds ") +
              actual.KindName();
      return false;
    default:
      break;
  }
  if (!actual.IsNumber() || !expected.IsNumber()) {
    error = std::string("ordering compares numbers; the field holds ") + actual.KindName() +
            " and the script gives " + expected.KindName();
    return false;
  }
  const double a = actual.AsNumber(), b = expected.AsNumber();
  switch (op) {
    case Compare::Less:
      // Nearly equal counts as equal: 1 against 1.00005 is not Less, but is both LessEqual and
      // GreaterEqual.
      result = a < b && !NearlyEqual(a, b);
      break;
    case Compare::LessEqual:
      result = a <= b || NearlyEqual(a, b);
      break;
    case Compare::Greater:
      result = a > b && !NearlyEqual(a, b);
      break;
    default:
      result = a >= b || NearlyEqual(a, b);
      break;
  }
  return true;
}

std::string DescribeValue(const Value& v) {
  return v.IsString() ? "\"" + v.AsString() + "\"" : v.ToText();
}

}  // namespace diner
