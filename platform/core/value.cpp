/*
 * Reads, edits and prints the data tree held in Value's variant. The const readers never fail: a
 * value of another kind reads as zero or as a shared empty container, so callers can chain lookups
 * without checking kinds. The non-const AsArray and AsObject convert the value instead, and Set
 * builds on that.
 */
#include "platform/core/value.h"

#include <cmath>
#include <cstdio>

namespace diner {
namespace {

const std::string kEmptyString;
const Value::Array kEmptyArray;
const Value::Members kEmptyMembers;

std::string NumberText(double d) {
  // Whole numbers below 1e15 print as integers, so 3.0 gives "3". Others get seven significant
  // digits, which hides float widening: 0.1f stored as a double still prints "0.1".
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
    return std::to_string(static_cast<int64_t>(d));
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", d);
  return buf;
}

}  // namespace

int64_t Value::AsInt() const {
  if (auto* i = std::get_if<int64_t>(&data_)) return *i;
  if (auto* d = std::get_if<double>(&data_)) {
    // Saturates: converting a double beyond the integers (or NaN) would be undefined.
    if (!(*d == *d)) return 0;
    // The bound is 2^63, since INT64_MAX itself has no exact double; hence >= and not >.
    if (*d >= 9223372036854775808.0) return INT64_MAX;
    if (*d <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(*d);
  }
  return 0;
}

double Value::AsNumber() const {
  if (auto* i = std::get_if<int64_t>(&data_)) return static_cast<double>(*i);
  if (auto* d = std::get_if<double>(&data_)) return *d;
  return 0;
}

const std::string& Value::AsString() const {
  auto* s = std::get_if<std::string>(&data_);
  return s ? *s : kEmptyString;
}

const Value::Array& Value::AsArray() const {
  auto* a = std::get_if<Array>(&data_);
  return a ? *a : kEmptyArray;
}

const Value::Members& Value::AsObject() const {
  auto* m = std::get_if<Members>(&data_);
  return m ? *m : kEmptyMembers;
}

Value::Array& Value::AsArray() {
  // Whatever other kind was held is discarded, and references into it die with it.
  if (!IsArray()) data_ = Array{};
  return std::get<Array>(data_);
}

Value::Members& Value::AsObject() {
  if (!IsObject()) data_ = Members{};
  return std::get<Members>(data_);
}

const Value* Value::Find(std::string_view key) const {
  for (const auto& [k, v] : AsObject())
    if (k == key) return &v;
  return nullptr;
}

void Value::Set(std::string key, Value v) {
  Members& members = AsObject();
  // A linear search that replaces in place, so an existing member keeps its position and a new one
  // goes last.
  for (auto& [k, existing] : members)
    if (k == key) {
      existing = std::move(v);
      return;
    }
  members.emplace_back(std::move(key), std::move(v));
}

const char* Value::KindName() const {
  // The cases are positions in the variant's type list; reordering data_ means changing this
  // switch and the one in ToText.
  switch (data_.index()) {
    case 0:
      return "null";
    case 1:
      return "a bool";
    case 2:
    case 3:
      return "a number";
    case 4:
      return "a string";
    case 5:
      return "an array";
    default:
      return "an object";
  }
}

std::string Value::ToText() const {
  switch (data_.index()) {
    case 0:
      return "null";
    case 1:
      return AsBool() ? "true" : "false";
    case 2:
      return std::to_string(std::get<int64_t>(data_));
    case 3:
      return NumberText(std::get<double>(data_));
    case 4:
      return AsString();
    case 5: {
      std::string out = "[";
      for (size_t i = 0; i < AsArray().size(); ++i) {
        if (i) out += ", ";
        out += AsArray()[i].ToText();
      }
      return out + "]";
    }
    default: {
      std::string out = "{";
      bool first = true;
      for (const auto& [k, v] : AsObject()) {
        if (!first) out += ", ";
        first = false;
        out += k + ": " + v.ToText();
      }
      return out + "}";
    }
  }
}

}  // namespace diner
