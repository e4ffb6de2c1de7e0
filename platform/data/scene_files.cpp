/*
 * Loads a scene in stages, going on only while no error is recorded: read the text, parse it,
 * build detached roots through one ObjectReader, resolve their references, check their extent.
 * Only then does the world adopt them, so an error at any stage leaves the roots to be destroyed
 * on return. The one reader spans the whole file, which lets a reference in one root reach
 * another.
 */
#include "platform/data/scene_files.h"

#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/data/detail/object_reader.h"
#include "platform/data/json_value.h"
#include "platform/data/template_library.h"
#include "platform/data/world_extent.h"

namespace diner {

SceneFiles::SceneFiles(World& world, TemplateLibrary& templates)
    : world_(world), templates_(templates) {}

std::string SceneFiles::ScenePath(std::string_view nameOrPath) {
  // Either sign is enough, so a bare "test.json" is opened as given and not looked for under
  // scenes.
  const bool isPath =
      nameOrPath.find('/') != std::string_view::npos || nameOrPath.ends_with(".json");
  if (isPath) return std::string(nameOrPath);
  return ContentDir() + "/scenes/" + std::string(nameOrPath) + ".scene.json";
}

std::string SceneFiles::DisplayPath(const std::string& path) {
  // The trailing slash keeps a sibling folder such as "content_old" from matching.
  const std::string content = ContentDir() + "/";
  if (path.starts_with(content)) return "content/" + path.substr(content.size());
  return path;
}

std::string SceneFiles::Load(std::string_view nameOrPath) {
  lastError_.clear();
  const std::string path = ScenePath(nameOrPath);
  const std::string shown = DisplayPath(path);
  std::string text, error;
  Value scene;
  if (!ReadTextFile(path, text, error)) {
    lastError_ = shown + ": cannot be read (" + error + ")";
  } else if (!ParseJson(text, scene, error)) {
    lastError_ = shown + ": " + error;
  } else if (!scene.IsObject()) {
    lastError_ = shown + ": expected { \"objects\": [...] }, found " + scene.KindName();
  }
  if (!lastError_.empty()) return lastError_;

  ObjectReader reader(world_, &templates_, shown);
  std::vector<std::unique_ptr<GameObject>> roots;
  for (const auto& [key, v] : scene.AsObject()) {
    if (key != "objects") {
      // The key is passed as the place because the reader's own place stack is empty at this
      // level.
      reader.Fail("unknown key \"" + key + "\"; a scene holds \"objects\"", key);
      break;
    }
    if (!v.IsArray()) {
      reader.Fail(std::string("expected an array of objects, found ") + v.KindName(), key);
      break;
    }
    roots.reserve(v.AsArray().size());
    for (size_t i = 0; i < v.AsArray().size() && !reader.Failed(); ++i)
      if (auto root = reader.ReadObject(v.AsArray()[i], "objects[" + std::to_string(i) + "]"))
        roots.push_back(std::move(root));
  }
  if (!reader.Failed()) {
    // Plain pointers for the lookup only; roots keeps ownership until Adopt.
    std::vector<GameObject*> raw;
    for (const auto& r : roots)
      raw.push_back(r.get());
    reader.ResolveReferences(raw);
  }
  if (reader.Failed()) return lastError_ = reader.Error();
  // This text names no file, unlike the reader's errors, so the shown path is put in front.
  if (std::string far = CheckWorldExtent(roots); !far.empty())
    return lastError_ = shown + ": " + far;
  world_.Adopt(std::move(roots));
  return "";
}

}  // namespace diner
