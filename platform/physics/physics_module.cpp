/*
 * Loads the project settings, logs what was wrong with them and registers the physics service
 * built from them, at most once per world.
 */
#include "platform/physics/physics_module.h"

#include "platform/core/engine_options.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/project_settings.h"

namespace diner {

void InstallPhysics(World& world, const EngineOptions& /*options*/) {
  // A repeated call keeps the existing service and time step.
  if (world.GetService<PhysicsWorld>()) return;
  const ProjectSettings project = ProjectSettings::LoadOrWarn(world.log, "physics");
  std::vector<std::string> warnings;
  PhysicsSettings settings = PhysicsSettings::From(project, warnings);
  for (const std::string& w : warnings)
    world.log.Warning(w);
  world.time.fixedDeltaTime = settings.fixedDeltaTime;
  world.AddService(std::make_unique<PhysicsWorld>(world, std::move(settings)));
}

}  // namespace diner
