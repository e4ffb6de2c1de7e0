// A plain data tree (null, bool, number, string, array, object) that scene files, the
// registry and the automation runner exchange, so that no JSON library leaks into headers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace diner {

class Value {
 public:
  using Array = std::vector<Value>;
  using Members = std::vector<std::pair<std::string, Value>>;  // keeps authoring order

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  Value(int i) : data_(static_cast<int64_t>(i)) {}
  Value(int64_t i) : data_(i) {}
  Value(double d) : data_(d) {}
  Value(float f) : data_(static_cast<double>(f)) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(Array a) : data_(std::move(a)) {}
  Value(Members m) : data_(std::move(m)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsBool() const { return std::holds_alternative<bool>(data_); }
  bool IsInt() const { return std::holds_alternative<int64_t>(data_); }
  bool IsNumber() const { return IsInt() || std::holds_alternative<double>(data_); }
  bool IsString() const { return std::holds_alternative<std::string>(data_); }
  bool IsArray() const { return std::holds_alternative<Array>(data_); }
  bool IsObject() const { return std::holds_alternative<Members>(data_); }

  bool AsBool() const { return IsBool() && std::get<bool>(data_); }
  int64_t AsInt() const;    // numbers only, saturated to the int64 range; 0 otherwise
  double AsNumber() const;  // numbers only; 0 otherwise
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Members& AsObject() const;
  Array& AsArray();
  Members& AsObject();

  // The member named `key` of an object, or nullptr.
  const Value* Find(std::string_view key) const;
  // Sets or adds a member; turns a null value into an object first.
  void Set(std::string key, Value v);

  // "a number", "a string", ... for messages.
  const char* KindName() const;
  // Compact text: numbers without trailing zeros, strings unquoted at the top level.
  std::string ToText() const;

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> data_;
};

}  // namespace diner
