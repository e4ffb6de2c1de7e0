// Field codecs for the authored parts of an animator (parameters, states, conditions,
// transitions), read from objects in scene and template files.
#pragma once

#include "platform/anim/animator_types.h"
#include "platform/core/type_builder.h"

namespace diner {

template <>
struct FieldCodec<AnimatorParameter> {
  static bool Read(AnimatorParameter& f, const Value& v, ReadContext& ctx);
  static Value Write(const AnimatorParameter& f);
  static void Remap(AnimatorParameter&, const RefRemap&) {}
};

template <>
struct FieldCodec<AnimatorState> {
  static bool Read(AnimatorState& f, const Value& v, ReadContext& ctx);
  static Value Write(const AnimatorState& f);
  static void Remap(AnimatorState&, const RefRemap&) {}
};

template <>
struct FieldCodec<AnimatorCondition> {
  static bool Read(AnimatorCondition& f, const Value& v, ReadContext& ctx);
  static Value Write(const AnimatorCondition& f);
  static void Remap(AnimatorCondition&, const RefRemap&) {}
};

template <>
struct FieldCodec<AnimatorTransition> {
  static bool Read(AnimatorTransition& f, const Value& v, ReadContext& ctx);
  static Value Write(const AnimatorTransition& f);
  static void Remap(AnimatorTransition&, const RefRemap&) {}
};

}  // namespace diner
