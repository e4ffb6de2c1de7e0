/*
 * Adds the animation system to the world and registers the loader that turns a clip name into a
 * JSON file under content/animations.
 */
#include "platform/anim/anim_module.h"

#include "platform/anim/animation_clip.h"
#include "platform/anim/animation_system.h"
#include "platform/core/paths.h"
#include "platform/core/world.h"

namespace diner {

void InstallAnim(World& world, const EngineOptions& /*options*/) {
  world.AddService(std::make_unique<AnimationSystem>(world));
  // The loader holds the world by reference, so it must not run after the world is gone.
  world.assets.RegisterLoader(
      "animation", [&world](std::string_view name) -> std::shared_ptr<void> {
        std::string error;
        std::shared_ptr<AnimationClip> clip;
        // Clip names are file stems under content/animations; nothing may climb out of it.
        if (name.empty() || name.find('/') != std::string_view::npos ||
            name.find("..") != std::string_view::npos)
          error = "not a clip name";
        else
          clip = LoadAnimationClipFile(ContentDir() + "/animations/" + std::string(name) + ".json",
                                       std::string(name), error);
        // A refused name such as "a/b" and a failed load both end here; the caller gets null.
        if (!clip) world.log.Error("animation:" + std::string(name) + ": " + error);
        return clip;
      });
}

}  // namespace diner
