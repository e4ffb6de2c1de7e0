#include "platform/core/field_range.h"

#include <cfloat>
#include <cstdio>

#include "platform/core/type_registry.h"
#include "platform/core/value.h"

namespace diner {
namespace {

constexpr int kMaxDepth = 32;  // the scene reader's own nesting limit is lower

std::string NumberText(double n) {
  char s[32];
  std::snprintf(s, sizeof s, "%g", n);
  return s;
}

std::string Check(const Value& v, NumberRange range, int depth) {
  if (depth > kMaxDepth) return "a value nested too deep";
  if (v.IsNumber()) {
    const double n = v.AsNumber();
    // Written so that NaN fails.
    if (n >= range.min && n <= range.max) return "";
    return "a number within [" + NumberText(range.min) + ", " + NumberText(range.max) +
           "], found " + NumberText(n);
  }
  if (v.IsString()) {
    if (v.AsString().size() <= kMaxAuthoredText) return "";
    return "a text of at most " + std::to_string(kMaxAuthoredText) + " bytes, found one of " +
           std::to_string(v.AsString().size());
  }
  if (v.IsArray()) {
    for (const Value& e : v.AsArray())
      if (std::string e2 = Check(e, range, depth + 1); !e2.empty()) return e2;
  } else if (v.IsObject()) {
    for (const auto& [key, e] : v.AsObject())
      if (std::string e2 = Check(e, range, depth + 1); !e2.empty()) return e2;
  }
  return "";
}

}  // namespace

NumberRange RangeOf(const FieldInfo& field) {
  if (field.range) return *field.range;
  switch (field.kind) {
    case FieldKind::Int:
      // Whole numbers are bounded by their own type when they register no range.
      return {-DBL_MAX, DBL_MAX};
    case FieldKind::Float:
    case FieldKind::Vector2:
    case FieldKind::Vector3:
    case FieldKind::Rotation:
    case FieldKind::Color:
      return {-kMaxAuthoredMagnitude, kMaxAuthoredMagnitude};
    case FieldKind::Enum:
    case FieldKind::Flags:
    case FieldKind::Bool:
    case FieldKind::Other:
      break;
  }
  // Lists, masks and event arguments: whatever a float holds.
  return {-FLT_MAX, FLT_MAX};
}

std::string CheckFieldBounds(const FieldInfo& field, const Value& v) {
  return Check(v, RangeOf(field), 0);
}

}  // namespace diner
