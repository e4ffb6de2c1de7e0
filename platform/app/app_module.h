// Puts the application service into a world: windowed runs open addresses through SDL's
// URL opener, headless runs only keep them.
#pragma once

#include "platform/core/engine_options.h"

namespace diner {

class World;

void InstallApp(World& world, const EngineOptions& options);

}  // namespace diner
