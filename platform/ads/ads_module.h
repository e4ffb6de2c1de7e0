// Installs the ad service into a world: the local stand-in with EngineOptions::ads == Local,
// else ads off. Reads content/config/ads.json; call once per world, after the interface.
#pragma once

#include "platform/core/engine_options.h"

namespace diner {

class World;

void InstallAds(World& world, const EngineOptions& options);

}  // namespace diner
