/*
 * Hands the world an Inspector to own as a service when options.dev is set.
 */
#include "platform/devtools/devtools_module.h"

#include "platform/core/world.h"
#include "platform/devtools/inspector.h"

namespace diner {

void InstallDevtools(World& world, const EngineOptions& options) {
  if (options.dev) world.AddService(std::make_unique<Inspector>(world));
}

}  // namespace diner
