// The one eased motion routines share: a step run each frame with the fraction of the time
// gone, for items easing onto a spot and the view turning onto a target.
//
// clang-format off
//   placing_ = StartRoutine(EasedMotion(GetWorld(), 0.15f, [self, start, end](float t) {
//     if (!self) return false;  // the item is gone: the motion ends here
//     self->Owner().SetLocalPosition(Lerp(start, end, t));
//     return true;
//   }));
// clang-format on
#pragma once

#include <functional>

#include "platform/core/routine.h"

namespace diner {

class World;

// Runs `step(t)` at once with t = 0, then once a frame with t = elapsed / duration of scaled
// game time while that is at most 1, and a last time with t = 1; then `landed`. A duration of
// 0 or less lands at once. When `step` returns false the motion ends without landing.
Routine EasedMotion(World& world, float duration, std::function<bool(float t)> step,
                    std::function<void()> landed = {});

}  // namespace diner
