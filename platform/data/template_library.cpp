/*
 * Turns a template name into an object tree, read from its JSON file on first request and shared
 * from the cache afterwards. Load checks the cache, then the name, then whether that name is still
 * being read, and only then goes to disk. The reader is given this library, so a nested Load sees
 * the same cache_ and loading_. A failed load leaves nothing in the cache, so the next request
 * reads the file again.
 */
#include "platform/data/template_library.h"

#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/data/detail/object_reader.h"
#include "platform/data/json_value.h"
#include "platform/data/scene_files.h"

namespace diner {
namespace {

// Plain names only, so a name in data cannot reach files outside the templates folder.
bool IsPlainName(std::string_view name) {
  // Refuses "", "a/b" and ".hidden"; the leading-dot test also covers "..".
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name[0] != '.';
}

}  // namespace

TemplateLibrary::TemplateLibrary(World& world) : world_(world) {}

std::string TemplateLibrary::TemplatePath(std::string_view name) {
  return ContentDir() + "/templates/" + std::string(name) + ".json";
}

std::shared_ptr<Template> TemplateLibrary::Load(std::string_view name, std::string& error) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  if (!IsPlainName(name)) {
    error = std::string(name) + "\" is not a template name";
    error.insert(error.begin(), '"');
    return nullptr;
  }
  if (loading_.count(name)) {
    error = "template \"" + std::string(name) + "\" contains itself";
    return nullptr;
  }
  const std::string path = TemplatePath(name);
  const std::string shown = SceneFiles::DisplayPath(path);
  std::string text;
  if (!ReadTextFile(path, text, error)) {
    error = shown + ": cannot be read (" + error + ")";
    return nullptr;
  }
  Value description;
  if (!ParseJson(text, description, error)) {
    error = shown + ": " + error;
    return nullptr;
  }

  loading_.emplace(name);
  ObjectReader reader(world_, this, shown);
  std::unique_ptr<GameObject> root;
  // With an unnamed root, Load("booth") yields an object called "booth"; JSON that is not an
  // object goes to the reader as it is.
  if (description.IsObject() && !description.Find("name")) {
    // The file name names the template's root unless the file says otherwise.
    Value named = description;
    named.Set("name", std::string(name));
    root = reader.ReadObject(named, "");
  } else {
    root = reader.ReadObject(description, "");
  }
  if (root) reader.ResolveReferences({root.get()});
  // Erased before the failure check: a name left behind would make the next try report that the
  // template contains itself.
  loading_.erase(loading_.find(name));
  if (reader.Failed()) {
    error = reader.Error();
    return nullptr;
  }
  auto t = std::make_shared<Template>();
  t->root = std::move(root);
  cache_.emplace(std::string(name), t);
  return t;
}

void TemplateLibrary::RegisterAssetLoader() {
  world_.assets.RegisterLoader(Template::kAssetPrefix,
                               [this](std::string_view name) -> std::shared_ptr<void> {
                                 std::string error;
                                 std::shared_ptr<Template> t = Load(name, error);
                                 if (!t) world_.log.Error(error);
                                 return t;
                               });
}

}  // namespace diner
