// Puts animation into a world: the AnimationSystem service and the "animation:" loader
// (content/animations/NAME.json). The same headless and windowed.
#pragma once

#include "platform/core/engine_options.h"

namespace diner {

class World;

void InstallAnim(World& world, const EngineOptions& options);

}  // namespace diner
