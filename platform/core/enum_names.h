// The authored names of an enumeration, registered once beside the enum so that scene and
// template files say "Continuous" rather than 1:
//
// clang-format off
//   enum class LightType { Directional, Point };
//   DINER_ENUM_NAMES(LightType, "Directional", "Point");   // values 0, 1, ... in order
//
//   enum class RigidbodyConstraints : int { None = 0, FreezePositionX = 1 << 1, ... };
//   DINER_FLAG_NAMES(RigidbodyConstraints, {RigidbodyConstraints::None, "None"}, ...);
// clang-format on
//
// A field of an enum without names does not compile. Files may still give the number.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

namespace diner {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// Specialised by DINER_ENUM_NAMES or DINER_FLAG_NAMES; `kEntries` lists every name, and
// `kFlags` says that a value is any union of the entries (authored as a list of names).
template <class E>
struct EnumNames;

template <class E, size_t N>
constexpr std::array<EnumEntry<E>, N> SequentialEnumEntries(const std::string_view (&names)[N]) {
  std::array<EnumEntry<E>, N> out{};
  for (size_t i = 0; i < N; ++i)
    out[i] = {static_cast<E>(i), names[i]};
  return out;
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::kEntries;
};

// "\"A\", \"B\" or \"C\"", for messages.
template <NamedEnum E>
std::string EnumNameList() {
  std::string out;
  const auto& entries = EnumNames<E>::kEntries;
  const size_t n = std::size(entries);
  for (size_t i = 0; i < n; ++i) {
    if (i) out += i + 1 == n ? " or " : ", ";
    out += '"';
    out += entries[i].name;
    out += '"';
  }
  return out;
}

}  // namespace diner

// Inside namespace diner, after the enum: names for the values 0, 1, 2, ... in order.
#define DINER_ENUM_NAMES(E, ...)                                                       \
  template <>                                                                          \
  struct EnumNames<E> {                                                                \
    static constexpr bool kFlags = false;                                              \
    static constexpr auto kEntries = ::diner::SequentialEnumEntries<E>({__VA_ARGS__}); \
  }

// Inside namespace diner, after a bit-mask enum: { value, "Name" } pairs.
#define DINER_FLAG_NAMES(E, ...)                                       \
  template <>                                                          \
  struct EnumNames<E> {                                                \
    static constexpr bool kFlags = true;                               \
    static constexpr ::diner::EnumEntry<E> kEntries[] = {__VA_ARGS__}; \
  }
