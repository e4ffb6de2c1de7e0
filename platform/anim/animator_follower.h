// AnimatorFollower: beside an animator, copies the bool parameters of another animator into it
// every frame before the animation phase, so a second figure walks, stops and turns its head
// when the first does (the couple's partner walks beside the one who orders).
#pragma once

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace diner {

class AnimatorFollower : public Component {
  DINER_COMPONENT(AnimatorFollower)
 public:
  Ref<Animator> source;  // the animator followed; its bools that this object's animator has

  void Update() override;
};

}  // namespace diner
