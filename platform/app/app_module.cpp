/*
 * Hands the world an Application that owns its opener; a headless run passes null, which makes
 * OpenUrl log and record the address instead.
 */
#include "platform/app/app_module.h"

#include <memory>

#include "platform/app/application.h"
#include "platform/app/detail/sdl_url_opener.h"
#include "platform/core/world.h"

namespace diner {

void InstallApp(World& world, const EngineOptions& options) {
  std::unique_ptr<Application::UrlOpener> opener;
  if (!options.headless) opener = std::make_unique<SdlUrlOpener>();
  world.AddService(std::make_unique<Application>(world, std::move(opener)));
}

}  // namespace diner
