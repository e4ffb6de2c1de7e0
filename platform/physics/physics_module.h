// Puts the physics service into a world: reads the "physics" and "layers" sections of
// content/project_settings.json (bad or missing values fall back to defaults with a warning in
// the log), sets world.time.fixedDeltaTime and adds the PhysicsWorld service. Headless and
// windowed runs use the same simulation.
#pragma once

namespace diner {

class World;
struct EngineOptions;

void InstallPhysics(World& world, const EngineOptions& options);

}  // namespace diner
