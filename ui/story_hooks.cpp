#include "ui/story_hooks.h"

namespace diner {

// The reaction, customer and dialog managers land with the service loop; until then a
// scene has none of them and every call is skipped.
void RaiseReaction(std::string_view /*id*/) {}

void SpawnFirstCustomer() {}

float LetterShowSpeed(float fallback) {
  return fallback;
}

}  // namespace diner
