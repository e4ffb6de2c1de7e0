// Puts the interface service into a world: headless it lays out and routes input without
// drawing; windowed it also draws through the render service's interface hook.
#pragma once

#include "platform/core/engine_options.h"

namespace diner {

class World;

void InstallUi(World& world, const EngineOptions& options);

}  // namespace diner
