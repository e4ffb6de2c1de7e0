// Scene files: content/scenes/NAME.scene.json (or any path to one) built into the world.
// The world's scene loader points here, so World::LoadScene and LoadSceneNow take a name
// or a path.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace diner {

class World;
class TemplateLibrary;

class SceneFiles final : public Service {
 public:
  SceneFiles(World& world, TemplateLibrary& templates);

  // Builds the scene into the world (which the caller has cleared). Nothing is added when
  // the file has an authoring error; the error text names the file, the place and the
  // cause, and is kept in LastError(). Costs one parse and one object per description.
  std::string Load(std::string_view nameOrPath);
  // The error of the last failed load (also a deferred World::LoadScene); "" after success.
  const std::string& LastError() const { return lastError_; }

  // A name ("core_room") -> content/scenes/core_room.scene.json; a path is kept as given.
  static std::string ScenePath(std::string_view nameOrPath);
  // A path shortened for messages: files under the content folder read "content/...".
  static std::string DisplayPath(const std::string& path);

 private:
  World& world_;
  TemplateLibrary& templates_;
  std::string lastError_;
};

}  // namespace diner
