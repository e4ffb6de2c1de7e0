// Authored plain structs (a dialog line, an ordered item): an object of named members, each
// read, written and re-pointed by its own field codec. A struct becomes a field type by
// listing its members once:
//
//   template <> struct StructFields<Customer::OrdedItem> {
//     static constexpr const char* kWhat = "an item {objectID, wantLettuce, ...}";
//     static inline const auto kMembers = std::make_tuple(
//         StructMember("objectID", &Customer::OrdedItem::objectID, true),
//         StructMember("wantLettuce", &Customer::OrdedItem::wantLettuce));
//   };
//
// MemberReader is the reading half, for codecs that check members by hand.
#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/type_builder.h"

namespace diner {

class MemberReader {
 public:
  // `what` is the message when the value is not an object: "a line {mainText, dialogText}".
  MemberReader(const Value& v, ReadContext& ctx, const char* what) : v_(v), ctx_(ctx) {
    if (!v.IsObject()) ok_ = (ctx.Expected(what), false);
  }

  template <class M>
  MemberReader& Get(const char* key, M& field, bool required = false) {
    known_.push_back(key);
    if (!ok_) return *this;
    const Value* member = v_.Find(key);
    if (!member) {
      if (required) ok_ = (ctx_.Expected(std::string("a member \"") + key + "\""), false);
      return *this;
    }
    ctx_.PushPlace(key);
    ok_ = FieldCodec<M>::Read(field, *member, ctx_);
    ctx_.PopPlace();
    return *this;
  }

  // A member read by hand after Done.
  MemberReader& Allow(const char* key) {
    known_.push_back(key);
    return *this;
  }

  // False when a read failed or the object has a member none of the Gets named.
  bool Done() {
    if (!ok_) return false;
    for (const auto& [key, member] : v_.AsObject()) {
      if (std::find(known_.begin(), known_.end(), key) != known_.end()) continue;
      ctx_.PushPlace(key);
      std::string list;
      for (const std::string& k : known_)
        list += (list.empty() ? "" : ", ") + k;
      ctx_.Expected("one of " + list);
      ctx_.PopPlace();
      return false;
    }
    return true;
  }

 private:
  const Value& v_;
  ReadContext& ctx_;
  bool ok_ = true;
  std::vector<std::string> known_;
};

// One member of an authored struct: its key, the field, and whether files must give it.
template <class S, class M>
struct StructMember {
  using Type = M;
  const char* key;
  M S::*field;
  bool required = false;
  StructMember(const char* k, M S::*f, bool r = false) : key(k), field(f), required(r) {}
};

// Specialised per struct with kWhat (the message for a value that is not an object) and
// kMembers (a tuple of StructMember).
template <class S>
struct StructFields;

template <class S>
struct FieldCodec<S, std::void_t<decltype(StructFields<S>::kMembers)>> {
  static bool Read(S& f, const Value& v, ReadContext& ctx) {
    MemberReader r(v, ctx, StructFields<S>::kWhat);
    std::apply([&](const auto&... m) { (r.Get(m.key, f.*(m.field), m.required), ...); },
               StructFields<S>::kMembers);
    return r.Done();
  }
  static Value Write(const S& f) {
    Value out;
    std::apply(
        [&](const auto&... m) {
          (out.Set(m.key,
                   FieldCodec<typename std::decay_t<decltype(m)>::Type>::Write(f.*(m.field))),
           ...);
        },
        StructFields<S>::kMembers);
    return out;
  }
  static void Remap(S& f, const RefRemap& map) {
    std::apply(
        [&](const auto&... m) {
          (FieldCodec<typename std::decay_t<decltype(m)>::Type>::Remap(f.*(m.field), map), ...);
        },
        StructFields<S>::kMembers);
  }
};

}  // namespace diner
