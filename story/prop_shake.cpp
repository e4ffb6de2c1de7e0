/*
 * Swings an object's local rotation along a sine wave, working out each frame from the saved rest
 * rotation and not from the previous frame, so no drift builds up.
 */
#include "story/prop_shake.h"

#include <cmath>
#include <numbers>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(PropShake) {
  type.Base<Component>()
      .Field("angle", &PropShake::angle)
      .Field("frequency", &PropShake::frequency)
      .Field("axis", &PropShake::axis)
      .State("shaking", &PropShake::Shaking)
      .Operation("StartShake", &PropShake::StartShake)
      .Operation("StopShake", &PropShake::StopShake);
}

void PropShake::StartShake() {
  // A second start during a shake would save a tilted pose as the rest pose.
  if (shaking_) return;
  shaking_ = true;
  phase_ = 0;
  restRotation_ = Owner().LocalRotation();
}

void PropShake::StopShake() {
  if (!shaking_) return;
  shaking_ = false;
  Owner().SetLocalRotation(restRotation_);
}

void PropShake::Update() {
  if (!shaking_) return;
  phase_ += GetWorld().time.deltaTime;
  // At 18 swings per second the first peak comes after 1/72 s, where the sine is 1 and the swing
  // equals angle.
  const float swing = angle * std::sin(2 * std::numbers::pi_v<float> * frequency * phase_);
  Owner().SetLocalRotation(restRotation_ * Quaternion::AngleAxis(swing, axis));
}

}  // namespace diner
