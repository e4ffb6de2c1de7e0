#include "platform/anim/animation_system.h"

#include <algorithm>

#include "platform/anim/animator.h"

namespace diner {

void AnimationSystem::Register(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
    animators_.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
  std::erase(animators_, &animator);
}

void AnimationSystem::OnAnimationPhase(float dt) {
  // Callbacks may disable animators (or enable others): work on a copy, and skip those that
  // left the list meanwhile. Destruction waits for the end of the frame, so none is freed.
  scratch_ = animators_;
  for (Animator* a : scratch_)
    if (std::find(animators_.begin(), animators_.end(), a) != animators_.end()) a->Evaluate(dt);
  for (Animator* a : scratch_)
    if (std::find(animators_.begin(), animators_.end(), a) != animators_.end()) a->RunLookAt();
}

}  // namespace diner
