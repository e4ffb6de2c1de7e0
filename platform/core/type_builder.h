// Registration of a component type's fields and operations, and the codecs that read,
// copy and re-point each kind of field. Included by the .cpp files that register types.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/authored_event.h"
#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/core/layer_mask.h"
#include "platform/core/math.h"
#include "platform/core/type_registry.h"

namespace diner {

//---- Field codecs: one per field type ------------------------------------------------------------
// Read: authored value -> field (false after ctx.Expected); Write: field -> Value;
// Remap: re-point references inside a copied tree.

template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool Read(bool& f, const Value& v, ReadContext& ctx) {
    if (!v.IsBool()) return ctx.Expected("true or false"), false;
    f = v.AsBool();
    return true;
  }
  static Value Write(const bool& f) { return f; }
  static void Remap(bool&, const RefRemap&) {}
};

// Reads a whole number within [min, max]; a fraction, a number out of range (also one too
// large for any integer, like 1e300) or another kind of value is refused with ctx.Expected.
bool ReadWholeNumber(const Value& v, int64_t min, int64_t max, int64_t& out, ReadContext& ctx);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(T& f, const Value& v, ReadContext& ctx) {
    constexpr int64_t kMin = static_cast<int64_t>(std::numeric_limits<T>::min());
    constexpr int64_t kMax = std::numeric_limits<T>::max() > std::numeric_limits<int64_t>::max()
                                 ? std::numeric_limits<int64_t>::max()
                                 : static_cast<int64_t>(std::numeric_limits<T>::max());
    int64_t n = 0;
    if (!ReadWholeNumber(v, kMin, kMax, n, ctx)) return false;
    f = static_cast<T>(n);
    return true;
  }
  static Value Write(const T& f) { return static_cast<int64_t>(f); }
  static void Remap(T&, const RefRemap&) {}
};

// Reads a value of a named enum: its name, a list of names for a set of flags, or its
// number (the older form). Anything else is refused with the names that are allowed.
template <NamedEnum T>
bool ReadEnum(T& f, const Value& v, ReadContext& ctx) {
  using Names = EnumNames<T>;
  int64_t all = 0;
  for (const EnumEntry<T>& e : Names::kEntries)
    all |= static_cast<int64_t>(e.value);
  auto byName = [](const Value& name, int64_t& out) {
    for (const EnumEntry<T>& e : Names::kEntries)
      if (e.name == name.AsString()) return out = static_cast<int64_t>(e.value), true;
    return false;
  };
  auto byNumber = [&](const Value& n, int64_t& out) {
    if (!n.IsInt()) return false;
    out = n.AsInt();
    ctx.NotedNumber("enum");
    if constexpr (Names::kFlags) return (out & ~all) == 0 && out >= 0;
    for (const EnumEntry<T>& e : Names::kEntries)
      if (static_cast<int64_t>(e.value) == out) return true;
    return false;
  };
  int64_t bits = 0;
  bool ok = v.IsString() ? byName(v, bits) : byNumber(v, bits);
  if constexpr (Names::kFlags) {
    if (v.IsArray()) {
      ok = true;
      for (const Value& e : v.AsArray()) {
        int64_t one = 0;
        ok = ok && (e.IsString() ? byName(e, one) : byNumber(e, one));
        bits |= one;
      }
    }
  }
  if (!ok) {
    const std::string names = EnumNameList<T>();
    return ctx.Expected(Names::kFlags ? "one of " + names + ", or a list of them"
                                      : "one of " + names),
           false;
  }
  f = static_cast<T>(bits);
  return true;
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static_assert(NamedEnum<T>, "give the enum its names with DINER_ENUM_NAMES beside it");
  static bool Read(T& f, const Value& v, ReadContext& ctx) { return ReadEnum(f, v, ctx); }
  static Value Write(const T& f) { return static_cast<int64_t>(f); }
  static void Remap(T&, const RefRemap&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(T& f, const Value& v, ReadContext& ctx) {
    if (!v.IsNumber()) return ctx.Expected("a number"), false;
    f = static_cast<T>(v.AsNumber());
    return true;
  }
  static Value Write(const T& f) { return static_cast<double>(f); }
  static void Remap(T&, const RefRemap&) {}
};

template <>
struct FieldCodec<std::string> {
  static bool Read(std::string& f, const Value& v, ReadContext& ctx) {
    if (!v.IsString()) return ctx.Expected("a string"), false;
    f = v.AsString();
    return true;
  }
  static Value Write(const std::string& f) { return f; }
  static void Remap(std::string&, const RefRemap&) {}
};

// "[i]", the place of an array element in messages.
std::string IndexPlace(size_t i);

// A list of layer names from the project settings (["Default", "Interactable"]), or the
// mask as one number (the older form; -1 for every layer).
template <>
struct FieldCodec<LayerMask> {
  static bool Read(LayerMask& f, const Value& v, ReadContext& ctx);
  static Value Write(const LayerMask& f) {
    return static_cast<int64_t>(static_cast<int32_t>(f.bits));
  }
  static void Remap(LayerMask&, const RefRemap&) {}
};

// Reads an array of exactly `n` numbers.
bool ReadFloats(const Value& v, float* out, int n, ReadContext& ctx, const char* expected);
Value WriteFloats(const float* in, int n);

template <>
struct FieldCodec<Vector2> {
  static bool Read(Vector2& f, const Value& v, ReadContext& ctx) {
    return ReadFloats(v, &f.x, 2, ctx, "[x, y]");
  }
  static Value Write(const Vector2& f) { return WriteFloats(&f.x, 2); }
  static void Remap(Vector2&, const RefRemap&) {}
};

template <>
struct FieldCodec<Vector3> {
  static bool Read(Vector3& f, const Value& v, ReadContext& ctx) {
    return ReadFloats(v, &f.x, 3, ctx, "[x, y, z]");
  }
  static Value Write(const Vector3& f) { return WriteFloats(&f.x, 3); }
  static void Remap(Vector3&, const RefRemap&) {}
};

// Authored as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
  static bool Read(Quaternion& f, const Value& v, ReadContext& ctx) {
    Vector3 e;
    if (!ReadFloats(v, &e.x, 3, ctx, "Euler angles [x, y, z]")) return false;
    f = Quaternion::Euler(e);
    return true;
  }
  static Value Write(const Quaternion& f) {
    const Vector3 e = f.EulerAngles();
    return WriteFloats(&e.x, 3);
  }
  static void Remap(Quaternion&, const RefRemap&) {}
};

// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with components 0..1.
template <>
struct FieldCodec<Color> {
  static bool Read(Color& f, const Value& v, ReadContext& ctx);
  static Value Write(const Color& f) { return WriteFloats(&f.r, 4); }
  static void Remap(Color&, const RefRemap&) {}
};

// A path to an object; null or "" for none.
template <>
struct FieldCodec<Ref<GameObject>> {
  static bool Read(Ref<GameObject>& f, const Value& v, ReadContext& ctx);
  static Value Write(const Ref<GameObject>& f);
  static void Remap(Ref<GameObject>& f, const RefRemap& map);
};

// A path to an object; the field takes the first component of type T on it.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static bool Read(Ref<T>& f, const Value& v, ReadContext& ctx) {
    if (v.IsNull() || (v.IsString() && v.AsString().empty())) return f = nullptr, true;
    if (!v.IsString()) return ctx.Expected("a path to an object"), false;
    ctx.ResolveLater(v.AsString(), [&f](GameObject* target) -> std::string {
      T* c = target->GetComponent<T>();
      if (!c) {
        const TypeInfo* info = TypeRegistry::Get().Of<T>();
        return std::string("an object with a ") + (info ? info->name : "matching") + " component";
      }
      f = c;
      return "";
    });
    return true;
  }
  static Value Write(const Ref<T>& f) { return f ? Value(f->Owner().Path()) : Value(); }
  static void Remap(Ref<T>& f, const RefRemap& map) {
    if (!f) return;
    auto it = map.find(f.Get());
    if (it != map.end()) f = static_cast<T*>(static_cast<Component*>(it->second));
  }
};

// "prefix:name", or null / "" for none.
template <class T>
struct FieldCodec<Asset<T>> {
  static bool Read(Asset<T>& f, const Value& v, ReadContext& ctx) {
    if (v.IsNull() || (v.IsString() && v.AsString().empty())) return f = {}, true;
    const std::string prefix = std::string(T::kAssetPrefix) + ":";
    if (!v.IsString() || v.AsString().rfind(prefix, 0) != 0)
      return ctx.Expected("\"" + prefix + "NAME\""), false;
    f.name = v.AsString().substr(prefix.size());
    f.ptr = std::static_pointer_cast<T>(ctx.LoadAsset(T::kAssetPrefix, f.name));
    return f.ptr != nullptr;
  }
  static Value Write(const Asset<T>& f) {
    return f.name.empty() ? Value() : Value(std::string(T::kAssetPrefix) + ":" + f.name);
  }
  static void Remap(Asset<T>&, const RefRemap&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(std::vector<T>& f, const Value& v, ReadContext& ctx) {
    if (!v.IsArray()) return ctx.Expected("an array"), false;
    f.clear();
    f.resize(v.AsArray().size());
    for (size_t i = 0; i < f.size(); ++i) {
      ctx.PushPlace(IndexPlace(i));
      const bool ok = FieldCodec<T>::Read(f[i], v.AsArray()[i], ctx);
      ctx.PopPlace();
      if (!ok) return false;
    }
    return true;
  }
  static Value Write(const std::vector<T>& f) {
    Value::Array out;
    for (const T& e : f)
      out.push_back(FieldCodec<T>::Write(e));
    return out;
  }
  static void Remap(std::vector<T>& f, const RefRemap& map) {
    for (T& e : f)
      FieldCodec<T>::Remap(e, map);
  }
};

// [{ "target": PATH, "type": TYPE, "operation": OP, "argument": CONSTANT }, ...]
template <>
struct FieldCodec<AuthoredEvent> {
  static bool Read(AuthoredEvent& f, const Value& v, ReadContext& ctx);
  static Value Write(const AuthoredEvent& f);
  static void Remap(AuthoredEvent& f, const RefRemap& map);
};

//---- Operation arguments -------------------------------------------------------------------------

template <class A>
struct ArgTraits;
template <>
struct ArgTraits<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
  static bool Get(const Argument& a) {
    return std::holds_alternative<bool>(a) && std::get<bool>(a);
  }
};
template <>
struct ArgTraits<int> {
  static constexpr ArgKind kind = ArgKind::Int;
  static int Get(const Argument& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return 0;
  }
};
template <>
struct ArgTraits<float> {
  static constexpr ArgKind kind = ArgKind::Float;
  static float Get(const Argument& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0;
  }
};
template <>
struct ArgTraits<std::string> {
  static constexpr ArgKind kind = ArgKind::String;
  static std::string Get(const Argument& a) {
    auto* s = std::get_if<std::string>(&a);
    return s ? *s : std::string();
  }
};
template <>
struct ArgTraits<const std::string&> : ArgTraits<std::string> {};
template <>
struct ArgTraits<std::string_view> : ArgTraits<std::string> {};
template <>
struct ArgTraits<GameObject*> {
  static constexpr ArgKind kind = ArgKind::Object;
  static GameObject* Get(const Argument& a) {
    auto* r = std::get_if<Ref<GameObject>>(&a);
    return r ? r->Get() : nullptr;
  }
};

// A component argument: the first component of that type on the object passed.
template <class C>
requires std::is_base_of_v<Component, C>
struct ArgTraits<C*> {
  static constexpr ArgKind kind = ArgKind::Object;
  static C* Get(const Argument& a) {
    auto* r = std::get_if<Ref<GameObject>>(&a);
    return r && r->Get() ? r->Get()->template GetComponent<C>() : nullptr;
  }
};

//---- Field kinds ---------------------------------------------------------------------------------

template <class M>
constexpr FieldKind FieldKindOf() {
  if constexpr (std::is_same_v<M, bool>)
    return FieldKind::Bool;
  else if constexpr (std::is_enum_v<M>)
    return EnumNames<M>::kFlags ? FieldKind::Flags : FieldKind::Enum;
  else if constexpr (std::is_integral_v<M>)
    return FieldKind::Int;
  else if constexpr (std::is_floating_point_v<M>)
    return FieldKind::Float;
  else if constexpr (std::is_same_v<M, Vector2>)
    return FieldKind::Vector2;
  else if constexpr (std::is_same_v<M, Vector3>)
    return FieldKind::Vector3;
  else if constexpr (std::is_same_v<M, Quaternion>)
    return FieldKind::Rotation;
  else if constexpr (std::is_same_v<M, Color>)
    return FieldKind::Color;
  else
    return FieldKind::Other;
}

// Sets the kind of a field holding an M and, for an enum, its named values.
template <class M>
void DescribeField(FieldInfo& f) {
  f.kind = FieldKindOf<M>();
  if constexpr (std::is_enum_v<M>)
    for (const EnumEntry<M>& e : EnumNames<M>::kEntries)
      f.choices.push_back({static_cast<int64_t>(e.value), e.name});
}

//---- The builder ---------------------------------------------------------------------------------

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {
    if constexpr (std::is_base_of_v<Component, T>) info_.hooks = UpdateHooksOf<T>();
  }

  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.baseType = typeid(B);
    return *this;
  }

  // An authored field: read from scene files, copied by Instantiate, shown to automation.
  template <class M>
  TypeBuilder& Field(const char* name, M T::*member) {
    FieldInfo f;
    f.name = name;
    DescribeField<M>(f);
    f.read = [member](Component& c, const Value& v, ReadContext& ctx) {
      c.MarkFieldsChanged();  // also after a refused value: the read may have written part of it
      return FieldCodec<M>::Read(static_cast<T&>(c).*member, v, ctx);
    };
    f.write = [member](const Component& c) {
      return FieldCodec<M>::Write(static_cast<const T&>(c).*member);
    };
    f.copy = [member](const Component& from, Component& to) {
      static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
      to.MarkFieldsChanged();
    };
    f.remap = [member](Component& c, const RefRemap& map) {
      FieldCodec<M>::Remap(static_cast<T&>(c).*member, map);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // Marks the authored fields `names`, registered before, as references the component needs;
  // the content check names every one a scene or template leaves empty.
  TypeBuilder& Required(std::initializer_list<const char*> names) {
    for (const char* name : names)
      for (FieldInfo& f : info_.fields)
        if (f.name == name) f.required = true;
    return *this;
  }

  // Run-time state readable by automation and the console, never authored or copied.
  template <class M>
  TypeBuilder& State(const char* name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.authored = false;
    DescribeField<M>(f);
    f.write = [member](const Component& c) {
      return FieldCodec<M>::Write(static_cast<const T&>(c).*member);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class R>
  TypeBuilder& State(const char* name, R (T::*getter)() const) {
    FieldInfo f;
    f.name = name;
    f.authored = false;
    f.computed = true;
    DescribeField<std::decay_t<R>>(f);
    f.write = [getter](const Component& c) {
      return FieldCodec<std::decay_t<R>>::Write((static_cast<const T&>(c).*getter)());
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  //---- Bounds ----------------------------------------------------------------------------
  // The numbers the field registered last takes when authored (see field_range.h).
  TypeBuilder& Range(double min, double max) {
    info_.fields.back().range = NumberRange{min, max};
    return *this;
  }
  // An object carries at most one component of this type or one derived from it.
  TypeBuilder& OnePerObject() {
    info_.onePerObject = true;
    return *this;
  }

  // A callable operation with no argument or one; any return value is dropped.
  template <class R>
  TypeBuilder& Operation(const char* name, R (T::*fn)()) {
    info_.operations.push_back(
        {name, ArgKind::None, [fn](Component& c, const Argument&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class R, class A>
  TypeBuilder& Operation(const char* name, R (T::*fn)(A)) {
    info_.operations.push_back({name, ArgTraits<A>::kind, [fn](Component& c, const Argument& a) {
                                  (static_cast<T&>(c).*fn)(ArgTraits<A>::Get(a));
                                }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

}  // namespace diner
