// The animation service: evaluates every active animator in the animation phase, then runs
// the look-at callbacks and head turns, in the order the animators were enabled.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/service.h"

namespace diner {

class Animator;
class World;

class AnimationSystem final : public Service {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}

  void OnAnimationPhase(float dt) override;

  size_t AnimatorCount() const { return animators_.size(); }
  World& GetWorld() const { return world_; }

  // Used by Animator while it is active and enabled.
  void Register(Animator& animator);
  void Unregister(Animator& animator);

 private:
  World& world_;
  std::vector<Animator*> animators_;
  std::vector<Animator*> scratch_;
};

}  // namespace diner
