// The bounds of what an authored field takes: every number in it within a range, every text
// short. A field registers its range beside itself (TypeBuilder::Range); one that registers
// none takes the bound of its kind, so a hostile number never reaches a cast, an allocation
// or a transform. The scene reader checks them all before any field reads its value.
#pragma once

#include <string>

namespace diner {

class Value;
struct FieldInfo;

struct NumberRange {
  double min = 0;
  double max = 0;
};

// Numbers of an authored number, vector, rotation or colour without a range of their own.
inline constexpr double kMaxAuthoredMagnitude = 1e6;
// Texts anywhere in an authored value: names, paths, dialog lines.
inline constexpr size_t kMaxAuthoredText = 4096;

// The range `field` takes: its own, or its kind's.
NumberRange RangeOf(const FieldInfo& field);
// "" when `v` is within the bounds of `field`; else what is wrong, for the reader's message.
std::string CheckFieldBounds(const FieldInfo& field, const Value& v);

}  // namespace diner
