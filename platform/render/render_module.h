// Installs rendering into a world: the render service (windowed or headless), the asset
// loaders for "material:", "mesh:", "texture:", "shader:" and "volume:", and the built-in
// shaders. Call once per world, before loading a scene.
#pragma once

#include "platform/core/engine_options.h"

namespace diner {

class World;

void InstallRender(World& world, const EngineOptions& options);

}  // namespace diner
