#include "platform/data/data_module.h"

#include <cstdlib>
#include <memory>

#include "platform/core/engine_options.h"
#include "platform/core/world.h"
#include "platform/data/scene_files.h"
#include "platform/data/settings.h"
#include "platform/data/template_library.h"

namespace diner {

void InstallData(World& world, const EngineOptions& options) {
  auto* templates = world.AddService(std::make_unique<TemplateLibrary>(world));
  templates->RegisterAssetLoader();
  auto* scenes = world.AddService(std::make_unique<SceneFiles>(world, *templates));
  world.SetSceneLoader([scenes](World&, std::string_view name) { return scenes->Load(name); });

  std::string dir = options.dataDir;
  const char* testRun = std::getenv("DINER_HEADLESS");
  if (dir.empty() && !(testRun && *testRun)) dir = Settings::DefaultDataDir();
  world.AddService(std::make_unique<Settings>(world.log, dir));
}

}  // namespace diner
