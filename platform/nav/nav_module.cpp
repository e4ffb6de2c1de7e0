/*
 * Gives a world its NavWorld, built from the project settings, with each settings warning sent to
 * the world's log.
 */
#include "platform/nav/nav_module.h"

#include "platform/core/engine_options.h"
#include "platform/core/world.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/project_settings.h"

namespace diner {

void InstallNav(World& world, const EngineOptions& /*options*/) {
  // Install before anything calls NavWorld::Of, which would add a service with default settings
  // that is then kept here.
  if (world.GetService<NavWorld>()) return;
  const ProjectSettings project = ProjectSettings::LoadOrWarn(world.log, "navigation");
  std::vector<std::string> warnings;
  NavSettings settings = NavSettings::From(project, warnings);
  for (const std::string& w : warnings)
    world.log.Warning(w);
  world.AddService(std::make_unique<NavWorld>(world, settings));
}

}  // namespace diner
