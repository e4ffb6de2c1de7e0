/*
 * Fills a world with its data services, which the world then owns; the raw pointers kept here are
 * borrowed from it. Templates are added before scene files, which are constructed with them.
 * Settings come last, from a snapshot text or from the folder StoredDataDir picks.
 */
#include "platform/data/data_module.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine_options.h"
#include "platform/core/layer_names.h"
#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/data/json_value.h"
#include "platform/data/scene_files.h"
#include "platform/data/settings.h"
#include "platform/data/template_library.h"

namespace diner {

namespace {

// The layer names scene files may use. A missing or broken file leaves layers to numbers;
// the physics settings report its faults.
LayerNames ReadLayerNames() {
  std::string text, error;
  Value settings;
  std::vector<std::string> ignored;
  if (!ReadTextFile(ContentDir() + "/project_settings.json", text, error) ||
      !ParseJson(text, settings, error) || !settings.IsObject())
    return {};
  return LayerNames::FromSection(settings.Find("layers"), ignored);
}

}  // namespace

void InstallData(World& world, const EngineOptions& options) {
  world.AddService(std::make_unique<ProjectLayers>(ReadLayerNames()));
  auto* templates = world.AddService(std::make_unique<TemplateLibrary>(world));
  templates->RegisterAssetLoader();
  auto* scenes = world.AddService(std::make_unique<SceneFiles>(world, *templates));
  // The lambda holds a bare pointer, so the scene service must stay in the world as long as this
  // loader can be called.
  world.SetSceneLoader([scenes](World&, std::string_view name) { return scenes->Load(name); });

  // A snapshot wins over dataDir, and the return keeps a second Settings service from being added.
  if (options.settingsSnapshot) {
    world.AddService(Settings::FromText(world.log, *options.settingsSnapshot));
    return;
  }
  world.AddService(std::make_unique<Settings>(world.log, StoredDataDir(options)));
}

std::string StoredDataDir(const EngineOptions& options) {
  if (options.settingsSnapshot) return "";
  std::string dir = options.dataDir;
  const char* testRun = std::getenv("DINER_HEADLESS");
  // An explicit dataDir wins even in test runs. DINER_HEADLESS set to an empty string counts as
  // unset, so the default folder is used.
  if (dir.empty() && !(testRun && *testRun)) dir = Settings::DefaultDataDir();
  return dir;
}

}  // namespace diner
