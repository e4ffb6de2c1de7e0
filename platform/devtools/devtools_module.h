// Installs the developer tools into a world when the run asks for them (--dev): the
// inspector (F1). Without --dev nothing is installed, so F1 does nothing.
#pragma once

#include "platform/core/engine_options.h"

namespace diner {

class World;

// Call after the render service (the inspector takes the input the window pumped) and
// before the interface service (which must not see what the inspector took).
void InstallDevtools(World& world, const EngineOptions& options);

}  // namespace diner
