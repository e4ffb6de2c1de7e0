/*
 * Turns each authored animator piece into a Value and back. Read first pulls the members out
 * through a MemberReader, then checks what a plain member read cannot: that a type or mode is a
 * known word and that a speed is positive. Those checks report through ExpectedAt, which places
 * the message at the offending member. Write sets each member Read takes, defaults included. A
 * transition's conditions go through the vector codec, and so through the condition codec here.
 */
#include "platform/anim/detail/animator_codecs.h"

#include <algorithm>
#include <array>

#include "platform/core/struct_codec.h"

namespace diner {

namespace {

// Reports `what` was expected at member `key`; always false.
bool ExpectedAt(ReadContext& ctx, const char* key, const std::string& what) {
  ctx.PushPlace(key);
  ctx.Expected(what);
  ctx.PopPlace();
  return false;
}

// The order must match AnimatorParameterType: Read casts the index found here to the enum and
// Write indexes with the enum. "int" sits at 2, which is AnimatorParameterType::Int.
constexpr std::array<const char*, 4> kTypeNames = {"bool", "float", "int", "trigger"};
constexpr std::array<const char*, 6> kModes = {"true", "false", ">", "<", "==", "!="};

}  // namespace

bool FieldCodec<AnimatorParameter>::Read(AnimatorParameter& f, const Value& v, ReadContext& ctx) {
  std::string type = "bool";
  Value defaultValue;
  MemberReader r(v, ctx, "a parameter {name, type, default}");
  // The default may be a bool or a number, so it is only allowed here and picked apart by hand
  // below.
  if (!r.Get("name", f.name, true).Get("type", type).Allow("default").Done()) return false;
  const auto it = std::find(kTypeNames.begin(), kTypeNames.end(), type);
  if (it == kTypeNames.end()) {
    return ExpectedAt(ctx, "type", "bool, float, int or trigger");
  }
  f.type = static_cast<AnimatorParameterType>(it - kTypeNames.begin());
  // Without a default member the field keeps the value it came in with.
  if (const Value* d = v.Find("default")) {
    if (d->IsBool()) {
      f.defaultValue = d->AsBool() ? 1.0f : 0.0f;
    } else if (d->IsNumber()) {
      f.defaultValue = static_cast<float>(d->AsNumber());
    } else {
      return ExpectedAt(ctx, "default", "true, false or a number");
    }
  }
  return true;
}

Value FieldCodec<AnimatorParameter>::Write(const AnimatorParameter& f) {
  Value out;
  out.Set("name", f.name);
  out.Set("type", kTypeNames[static_cast<int>(f.type)]);
  // Flags are written as true or false, so a bool authored as 0.5 comes back as 1.
  if (f.type == AnimatorParameterType::Bool || f.type == AnimatorParameterType::Trigger)
    out.Set("default", f.defaultValue != 0);
  else
    out.Set("default", f.defaultValue);
  return out;
}

bool FieldCodec<AnimatorState>::Read(AnimatorState& f, const Value& v, ReadContext& ctx) {
  MemberReader r(v, ctx, "a state {name, clip, speed}");
  if (!r.Get("name", f.name, true).Get("clip", f.clip).Get("speed", f.speed).Done()) return false;
  // Written as a negation so that NaN is refused along with zero and negative speeds.
  if (!(f.speed > 0)) {
    return ExpectedAt(ctx, "speed", "a speed above 0");
  }
  return true;
}

Value FieldCodec<AnimatorState>::Write(const AnimatorState& f) {
  Value out;
  out.Set("name", f.name);
  out.Set("clip", FieldCodec<Asset<AnimationClip>>::Write(f.clip));
  out.Set("speed", f.speed);
  return out;
}

bool FieldCodec<AnimatorCondition>::Read(AnimatorCondition& f, const Value& v, ReadContext& ctx) {
  MemberReader r(v, ctx, "a condition {parameter, mode, threshold}");
  if (!r.Get("parameter", f.parameter, true)
           .Get("mode", f.mode)
           .Get("threshold", f.threshold)
           .Done())
    return false;
  // Only the word is checked; whether it suits the parameter's type cannot be seen from a
  // condition alone.
  if (std::find(kModes.begin(), kModes.end(), f.mode) == kModes.end()) {
    return ExpectedAt(ctx, "mode", "\"true\", \"false\", \">\", \"<\", \"==\" or \"!=\"");
  }
  return true;
}

Value FieldCodec<AnimatorCondition>::Write(const AnimatorCondition& f) {
  Value out;
  out.Set("parameter", f.parameter);
  out.Set("mode", f.mode);
  out.Set("threshold", f.threshold);
  return out;
}

bool FieldCodec<AnimatorTransition>::Read(AnimatorTransition& f, const Value& v, ReadContext& ctx) {
  MemberReader r(v, ctx, "a transition {from, to, conditions, duration, hasExitTime, exitTime}");
  return r.Get("from", f.from)
      .Get("to", f.to, true)
      .Get("conditions", f.conditions)
      .Get("duration", f.duration)
      .Get("hasExitTime", f.hasExitTime)
      .Get("exitTime", f.exitTime)
      .Done();
}

Value FieldCodec<AnimatorTransition>::Write(const AnimatorTransition& f) {
  Value out;
  out.Set("from", f.from);
  out.Set("to", f.to);
  out.Set("conditions", FieldCodec<std::vector<AnimatorCondition>>::Write(f.conditions));
  out.Set("duration", f.duration);
  out.Set("hasExitTime", f.hasExitTime);
  out.Set("exitTime", f.exitTime);
  return out;
}

}  // namespace diner
