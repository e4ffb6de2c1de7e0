// Puts every engine service into a world, headless or windowed: the data services (scene
// files, templates, stored settings), then physics, navigation, animation, audio, rendering,
// the developer tools (with --dev), the interface, the application services (quit, browser,
// scene reload) and the ad service.
// The app, game tests and benchmarks all start a world this way.
#pragma once

#include "platform/core/engine_options.h"

namespace diner {

class World;

// Call once per world, before loading a scene. Seeds world.random with options.seed, gives
// the input state the game's actions (DINER_INPUT_ACTIONS, platform/core/input_bindings.h)
// and applies options.touch to it.
void InstallEngine(World& world, const EngineOptions& options);

}  // namespace diner
