// How an ItemKind field is authored: by name ("grabObjectID": "Patty"), or by its number, the
// older form that stored files may still hold. Included by the sources that register one.
#pragma once

#include <cstdint>
#include <limits>

#include "game/item_kinds.h"
#include "platform/core/type_builder.h"

namespace diner {

template <>
constexpr FieldKind FieldKindOf<ItemKind>() {
  return FieldKind::Int;
}

template <>
struct FieldCodec<ItemKind> {
  static bool Read(ItemKind& f, const Value& v, ReadContext& ctx) {
    if (v.IsString()) {
      int kind = 0;
      if (!ItemKindByName(v.AsString(), kind))
        return ctx.Expected("an item kind: " + ItemKindNameList()), false;
      f = kind;
      return true;
    }
    int64_t n = 0;
    if (!ReadWholeNumber(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n,
                         ctx))
      return false;
    ctx.NotedNumber("item kind");
    f = static_cast<int>(n);
    return true;
  }
  static Value Write(const ItemKind& f) { return static_cast<int64_t>(f.id); }
  static void Remap(ItemKind&, const RefRemap&) {}
};

}  // namespace diner
