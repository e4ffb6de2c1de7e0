/*
 * Turns authored values into fields and back for the kinds too long to keep inline: whole numbers,
 * layer masks, float tuples, colours, object references and event calls. A refused value is
 * reported through ctx.Expected and the reader returns false. Object paths are not looked up while
 * reading: ResolveLater takes a callback that fills the field afterwards, so the field must stay
 * at its address until then. Remap later re-points those references in a copied tree.
 */
#include "platform/core/type_builder.h"

#include "platform/core/layer_names.h"

#include <cmath>
#include <limits>

namespace diner {
namespace {

// A value of the wrong kind breaks out of the switch to the shared message at the end. An object
// argument is filled in later through `calls` and `index`, so the list must keep its order and
// length until paths are resolved.
bool ReadArgument(const Value& v, ArgKind kind, Argument& out, ReadContext& ctx,
                  std::vector<AuthoredCall>& calls, size_t index) {
  switch (kind) {
    case ArgKind::None:
      out = std::monostate{};
      return true;
    case ArgKind::Bool:
      if (!v.IsBool()) break;
      out = v.AsBool();
      return true;
    case ArgKind::Int:
      // Checked before the cast, which would otherwise change the value: 3000000000 does not fit
      // an int and is refused.
      if (!v.IsInt() || v.AsInt() < std::numeric_limits<int>::min() ||
          v.AsInt() > std::numeric_limits<int>::max())
        break;
      out = static_cast<int>(v.AsInt());
      return true;
    case ArgKind::Float:
      if (!v.IsNumber()) break;
      out = static_cast<float>(v.AsNumber());
      return true;
    case ArgKind::String:
      if (!v.IsString()) break;
      out = v.AsString();
      return true;
    case ArgKind::Object:
      if (v.IsNull()) return out = Ref<GameObject>(), true;
      if (!v.IsString()) break;
      ctx.ResolveLater(v.AsString(), [&calls, index](GameObject* target) {
        calls[index].argument = Ref<GameObject>(target);
        return std::string();
      });
      return true;
  }
  ctx.Expected(ArgKindName(kind));
  return false;
}

}  // namespace

// `out` may already be written when this returns false, as with 300 for a field that ends at 127,
// so callers use it only on success.
bool ReadWholeNumber(const Value& v, int64_t min, int64_t max, int64_t& out, ReadContext& ctx) {
  // 2^63 as a double: the first value past the largest integer.
  constexpr double kPastInt64 = 9223372036854775808.0;
  bool whole = v.IsInt();
  if (whole) {
    out = v.AsInt();
  } else if (v.IsNumber()) {
    const double d = v.AsNumber();
    // Lets 3.0 through as 3 and refuses 2.5; infinities and NaN fail the isfinite test.
    whole = std::isfinite(d) && d == std::floor(d);
    // Must come before the cast, because converting a double outside the int64_t range is
    // undefined. -2^63 itself fits and passes.
    if (whole && (d >= kPastInt64 || d < -kPastInt64)) {
      ctx.Expected("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
      return false;
    }
    if (whole) out = static_cast<int64_t>(d);
  }
  if (!whole) return ctx.Expected("a whole number"), false;
  if (out < min || out > max) {
    ctx.Expected("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return false;
  }
  return true;
}

std::string IndexPlace(size_t i) {
  std::string place(1, '[');
  place += std::to_string(i);
  place += ']';
  return place;
}

bool FieldCodec<LayerMask>::Read(LayerMask& f, const Value& v, ReadContext& ctx) {
  if (v.IsInt()) {
    const int64_t n = v.AsInt();
    // The range spans both the signed and the unsigned reading of 32 bits: -1 and 4294967295 give
    // the same mask. Write produces the signed form, which reads back here.
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<uint32_t>::max())
      return ctx.Expected("a list of layer names, or a mask from -2147483648 to 4294967295"), false;
    ctx.NotedNumber("mask");
    f = LayerMask(static_cast<uint32_t>(n));
    return true;
  }
  if (!v.IsArray()) return ctx.Expected("a list of layer names"), false;
  LayerMask mask;
  for (size_t i = 0; i < v.AsArray().size(); ++i) {
    const Value& e = v.AsArray()[i];
    const int layer = ctx.Layers().Of(e);
    // A number is noted even when the layer is then refused. The index is pushed just around each
    // report, so a message names the element at fault.
    if (e.IsNumber()) {
      ctx.PushPlace(IndexPlace(i));
      ctx.NotedNumber("layer");
      ctx.PopPlace();
    }
    if (layer < 0) {
      ctx.PushPlace(IndexPlace(i));
      ctx.Expected("a layer name (" + ctx.Layers().List() + "), found " +
                   (e.IsString() ? "\"" + e.AsString() + "\"" : e.ToText()));
      ctx.PopPlace();
      return false;
    }
    mask = mask | LayerMask::Of({layer});
  }
  // Assigned only once the whole list is accepted, so a bad name leaves the field as it was.
  f = mask;
  return true;
}

// `out` must have room for `n` floats. Elements are written as they are read, so [1, 2, "x"] fails
// with the first two already stored.
bool ReadFloats(const Value& v, float* out, int n, ReadContext& ctx, const char* expected) {
  const Value::Array& a = v.AsArray();
  if (!v.IsArray() || static_cast<int>(a.size()) != n) return ctx.Expected(expected), false;
  for (int i = 0; i < n; ++i) {
    if (!a[i].IsNumber()) return ctx.Expected(expected), false;
    out[i] = static_cast<float>(a[i].AsNumber());
  }
  return true;
}

Value WriteFloats(const float* in, int n) {
  Value::Array a;
  for (int i = 0; i < n; ++i)
    a.emplace_back(static_cast<double>(in[i]));
  return a;
}

bool FieldCodec<Color>::Read(Color& f, const Value& v, ReadContext& ctx) {
  constexpr const char* kExpected = "a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]";
  if (v.IsString()) {
    if (ParseHexColor(v.AsString(), f)) return true;
    return ctx.Expected(kExpected), false;
  }
  const size_t n = v.AsArray().size();
  if (!v.IsArray() || (n != 3 && n != 4)) return ctx.Expected(kExpected), false;
  // Starting from ones makes a missing alpha opaque: [0.5, 0, 0] becomes (0.5, 0, 0, 1). Reading
  // into a local also keeps a bad array from changing part of the colour.
  float c[4] = {1, 1, 1, 1};
  if (!ReadFloats(v, c, static_cast<int>(n), ctx, kExpected)) return false;
  f = {c[0], c[1], c[2], c[3]};
  return true;
}

bool FieldCodec<Ref<GameObject>>::Read(Ref<GameObject>& f, const Value& v, ReadContext& ctx) {
  if (v.IsNull() || (v.IsString() && v.AsString().empty())) return f = nullptr, true;
  if (!v.IsString()) return ctx.Expected("a path to an object"), false;
  // The callback holds the field's address. This is why the vector codec resizes before it reads
  // its elements: growing in between would move them.
  ctx.ResolveLater(v.AsString(), [&f](GameObject* target) {
    f = target;
    return std::string();
  });
  return true;
}

Value FieldCodec<Ref<GameObject>>::Write(const Ref<GameObject>& f) {
  return f ? Value(f->Path()) : Value();
}

// A target missing from the map lies outside the copied tree, so the copy goes on pointing at the
// same object.
void FieldCodec<Ref<GameObject>>::Remap(Ref<GameObject>& f, const RefRemap& map) {
  if (!f) return;
  auto it = map.find(f.Get());
  if (it != map.end()) f = static_cast<GameObject*>(it->second);
}

bool FieldCodec<AuthoredEvent>::Read(AuthoredEvent& f, const Value& v, ReadContext& ctx) {
  if (!v.IsArray()) return ctx.Expected("an array of calls"), false;
  // Sized once up front and not resized below, since the callbacks queued in the loop find their
  // call by index.
  f.calls.assign(v.AsArray().size(), AuthoredCall{});
  for (size_t i = 0; i < f.calls.size(); ++i) {
    const Value& call = v.AsArray()[i];
    ctx.PushPlace(IndexPlace(i));
    const Value* target = call.Find("target");
    const Value* type = call.Find("type");
    const Value* op = call.Find("operation");
    bool ok = true;
    // From here each step runs only if the one before succeeded: the type must be known before its
    // operation can be looked up, and the operation decides what kind of argument is accepted.
    if (!call.IsObject() || !target || !target->IsString() || !type || !type->IsString() || !op ||
        !op->IsString()) {
      ctx.Expected("{\"target\": PATH, \"type\": TYPE, \"operation\": NAME, \"argument\": VALUE}");
      ok = false;
    }
    const TypeInfo* info = ok ? TypeRegistry::Get().Find(type->AsString()) : nullptr;
    if (ok && !info) {
      ctx.Expected("a registered component type, not \"" + type->AsString() + "\"");
      ok = false;
    }
    const OperationInfo* opInfo = ok ? info->FindOperation(op->AsString()) : nullptr;
    if (ok && !opInfo) {
      ctx.Expected("an operation of " + info->name + ", not \"" + op->AsString() + "\"");
      ok = false;
    }
    if (ok) {
      AuthoredCall& c = f.calls[i];
      // Kept beside the reference so that Write still has a path when the target is not set.
      c.targetPath = target->AsString();
      c.type = info->name;
      c.operation = opInfo->name;
      const Value* arg = call.Find("argument");
      ctx.PushPlace(".argument");
      // A call written without an argument gets the value of the control that runs it
      // (slider, dropdown, text field); elsewhere the operation sees its type's zero.
      if (arg)
        ok = ReadArgument(*arg, opInfo->arg, c.argument, ctx, f.calls, i);
      else
        c.argument = std::monostate{};
      ctx.PopPlace();
      if (ok) {
        ctx.ResolveLater(c.targetPath, [&f, i](GameObject* t) {
          f.calls[i].target = t;
          return std::string();
        });
      }
    }
    // Popped before the failure return, so the place stack is balanced on both ways out.
    ctx.PopPlace();
    if (!ok) return false;
  }
  return true;
}

Value FieldCodec<AuthoredEvent>::Write(const AuthoredEvent& f) {
  Value::Array out;
  for (const AuthoredCall& c : f.calls) {
    Value call;
    // A live target gives its present path, which may differ from the authored one after a rename
    // or move.
    call.Set("target", c.target ? Value(c.target->Path()) : Value(c.targetPath));
    call.Set("type", c.type);
    call.Set("operation", c.operation);
    out.push_back(std::move(call));
  }
  return out;
}

void FieldCodec<AuthoredEvent>::Remap(AuthoredEvent& f, const RefRemap& map) {
  for (AuthoredCall& c : f.calls) {
    FieldCodec<Ref<GameObject>>::Remap(c.target, map);
    // Besides the target, only an object argument holds a reference; the other kinds are plain
    // values and need no re-pointing.
    if (auto* r = std::get_if<Ref<GameObject>>(&c.argument))
      FieldCodec<Ref<GameObject>>::Remap(*r, map);
  }
}

}  // namespace diner
