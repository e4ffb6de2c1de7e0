#include "platform/engine/engine_setup.h"

#include "platform/ads/ads_module.h"
#include "platform/anim/anim_module.h"
#include "platform/app/app_module.h"
#include "platform/audio/audio_module.h"
#include "platform/core/world.h"
#include "platform/data/data_module.h"
#include "platform/devtools/devtools_module.h"
#include "platform/nav/nav_module.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_module.h"
#include "platform/render/render_module.h"
#include "platform/ui/ui_module.h"

namespace diner {

void InstallEngine(World& world, const EngineOptions& options) {
  world.random.Seed(options.seed);
  world.input.SetActions(InputActionTable::Registered());
  if (options.touch) world.input.SetTouchMode(true);
  // Data first: the modules below may load assets and templates while they install.
  InstallData(world, options);
  InstallPhysics(world, options);
  InstallNav(world, options);
  // Baked nav-meshes are kept beside the stored settings: a scene starts without baking.
  if (const std::string dir = StoredDataDir(options); !dir.empty())
    NavWorld::Of(world).SetCache(NavCache(dir + "/navmesh"));
  InstallAnim(world, options);
  InstallAudio(world, options);
  InstallRender(world, options);
  InstallDevtools(world, options);
  InstallUi(world, options);
  InstallApp(world, options);
  InstallAds(world, options);
}

}  // namespace diner
