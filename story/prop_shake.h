// PropShake: rattles a prop in place (the ringing phone on its hook). Authored reactions start
// and stop it; stopping puts the prop back in the pose it had when the shake began.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace diner {

class PropShake : public Component {
  DINER_COMPONENT(PropShake)

 public:
  float angle = 6;        // degrees of the swing either way
  float frequency = 18;   // swings per second
  Vector3 axis{0, 0, 1};  // local axis the prop rocks about

  void StartShake();
  void StopShake();
  // Rocks the prop while shaking.
  void Update() override;

  bool Shaking() const { return shaking_; }

 private:
  bool shaking_ = false;
  float phase_ = 0;          // seconds since the shake began
  Quaternion restRotation_;  // local rotation before the shake
};

}  // namespace diner
