/*
 * Drives a step callback from scaled game time, one call per frame.
 */
#include "platform/core/eased_motion.h"

#include "platform/core/world.h"

namespace diner {

Routine EasedMotion(World& world, float duration, std::function<bool(float t)> step,
                    std::function<void()> landed) {
  float elapsed = 0;
  while (elapsed <= duration) {
    if (!step(duration > 0 ? elapsed / duration : 1)) co_return;
    elapsed += world.time.deltaTime;
    co_await NextFrame();
  }
  // Frames rarely hit the end exactly: with duration 1 and frames of 0.4, the loop steps at 0, 0.4
  // and 0.8.
  if (!step(1)) co_return;
  if (landed) landed();
}

}  // namespace diner
