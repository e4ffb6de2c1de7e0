/*
 * Loads a scene into a headless world, runs the finders over it and reports what they return as
 * text and an exit code. CheckContent drives one scene: a CheckScene built after the load gives
 * the finders the world, the customer templates and the file behind each object, and each finding
 * then goes to the allowed or the failing list. Templates are also checked on their own, without a
 * scene. RunContentCheck chooses what to check and joins the results.
 */
#include "app/content_check/content_check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>

#include "customers/customers_controller.h"
#include "platform/core/engine_options.h"
#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/data/json_value.h"
#include "platform/data/scene_files.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine_setup.h"

namespace diner {
namespace {

// Object paths of the scene file's template instances, with their template's file.
void CollectTemplateInstances(const Value& objects, const std::string& parent,
                              std::map<std::string, std::string>& out) {
  if (!objects.IsArray()) return;
  for (const Value& object : objects.AsArray()) {
    const Value* name = object.Find("name");
    if (!name || !name->IsString()) continue;
    // Builds paths in the form GameObject::Path gives, because FileOf looks them up by that text.
    // With an empty parent, a root named "Doors" becomes "/Doors" and its child
    // "/Doors/PantryDoor".
    const std::string path = parent + "/" + name->AsString();
    const Value* source = object.Find("template");
    if (source && source->IsString()) {
      std::string templateName = source->AsString();
      // The prefix "template:" is nine characters long, so "template:shelf" becomes "shelf"; a
      // name without the prefix is kept whole.
      if (templateName.starts_with("template:")) templateName = templateName.substr(9);
      out[path] = "content/templates/" + templateName + ".json";
    }
    if (const Value* children = object.Find("children"))
      CollectTemplateInstances(*children, path, out);
  }
}

std::map<std::string, std::string> TemplateInstances(const std::string& sceneName) {
  std::map<std::string, std::string> out;
  std::string text, error;
  Value scene;
  // An unreadable file gives an empty map, and FileOf then names the scene file for every object.
  // The load itself reports its errors elsewhere.
  if (!ReadTextFile(SceneFiles::ScenePath(sceneName), text, error) ||
      !ParseJson(text, scene, error) || !scene.IsObject())
    return out;
  if (const Value* objects = scene.Find("objects")) CollectTemplateInstances(*objects, "", out);
  return out;
}

// Seconds of game time the scene runs before the checks that look at where items came to
// rest; long enough for an item authored a little above a shelf to land.
constexpr float kSettleSeconds = 1.5f;
constexpr float kFrameTime = 1.0f / 60;

}  // namespace

// Needs the scene loaded already: the customers come from the live CustomersController. Without
// one the list stays empty. A customer who comes on several nights is kept once, by template name,
// so checks over Trees don't repeat its findings.
CheckScene::CheckScene(World& w, const std::string& sceneName)
    : world(w),
      sceneFile(SceneFiles::DisplayPath(SceneFiles::ScenePath(sceneName))),
      templateFiles_(TemplateInstances(sceneName)) {
  if (const CustomersController* flow = CustomersController::instance.Get()) {
    std::set<std::string> seen;
    for (const CustomersController::Day& day : flow->days)
      for (const Asset<Template>& customer : day.customerTemplates)
        if (customer && seen.insert(customer.name).second) customerTemplates.push_back(customer);
  }
}

// Walks from the object up to its root, so with instances at "/Shelf" and "/Shelf/Box", an object
// "/Shelf/Box/Lid" is charged to the box's template.
std::string CheckScene::FileOf(const GameObject& object) const {
  // The innermost template instance holding the object authors it.
  for (const GameObject* o = &object; o; o = o->Parent()) {
    const auto found = templateFiles_.find(o->Path());
    if (found != templateFiles_.end()) return found->second;
  }
  return sceneFile;
}

void CheckScene::Add(std::vector<Finding>& out, std::string kind, const GameObject& object,
                     std::string subject, std::string message) const {
  out.push_back(
      {std::move(kind), object.Path(), FileOf(object), std::move(subject), std::move(message)});
}

std::vector<const GameObject*> CheckScene::Trees() const {
  std::vector<const GameObject*> trees;
  for (const auto& root : world.Roots())
    trees.push_back(root.get());
  for (const Asset<Template>& customer : customerTemplates)
    trees.push_back(customer->root.get());
  return trees;
}

// Climbs to the root and compares addresses, not names, so a world object that shares a customer's
// name isn't taken for the template's.
const Asset<Template>* CheckScene::TemplateOf(const GameObject& object) const {
  const GameObject* root = &object;
  while (root->Parent())
    root = root->Parent();
  for (const Asset<Template>& customer : customerTemplates)
    if (customer->root.get() == root) return &customer;
  return nullptr;
}

// Lets a check walk Trees without caring which kind of tree it is in. For a template's child the
// message starts with the child's path, because the finding's own path names only the template;
// the template's root needs no such prefix.
void CheckScene::AddAt(std::vector<Finding>& out, std::string kind, const GameObject& object,
                       std::string subject, std::string message) const {
  const Asset<Template>* source = TemplateOf(object);
  if (!source) return Add(out, std::move(kind), object, std::move(subject), std::move(message));
  const std::string inside = object.Parent() ? object.Path() + " in " : "";
  AddForTemplate(out, std::move(kind), *source, std::move(subject), inside + std::move(message));
}

void CheckScene::AddForTemplate(std::vector<Finding>& out, std::string kind,
                                const Asset<Template>& source, std::string subject,
                                std::string message) {
  out.push_back({std::move(kind), "template:" + source.name,
                 "content/templates/" + source.name + ".json", std::move(subject),
                 std::move(message)});
}

namespace {
// A world of the check's own: headless, with settings in memory only.
void InstallCheckEngine(World& world) {
  EngineOptions options;
  options.headless = true;
  options.settingsSnapshot = "";  // nothing the check does is stored
  InstallEngine(world, options);
}

// Names of the JSON files in a content folder, without their extension, sorted.
std::vector<std::string> ContentFiles(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a folder that can't be opened yields an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() + "/" + folder, ec)) {
    const std::string file = entry.path().filename().string();
    // Removes the whole suffix given, so "diner.scene.json" with ".scene.json" gives "diner".
    if (file.ends_with(suffix)) names.push_back(file.substr(0, file.size() - suffix.size()));
  }
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

CheckResult CheckTemplates() {
  CheckResult result;
  World world;
  InstallCheckEngine(world);
  TemplateLibrary* library = world.GetService<TemplateLibrary>();
  if (!library) return result;
  for (const std::string& name : ContentFiles("templates", ".json")) {
    std::string error;
    Asset<Template> source;
    source.name = name;
    source.ptr = library->Load(name, error);
    if (!source.ptr) {
      // Errors are gathered and the loop goes on, so one run names every template that fails to
      // load.
      result.loadError += error + "\n";
      continue;
    }
    FindEmptyRequiredFieldsIn(source, result.findings);
  }
  return result;
}

namespace {
// The name the exceptions know a scene by, also when it is given as a path:
// "content/scenes/diner.scene.json" is "diner".
std::string ExceptionName(const std::string& sceneName) {
  constexpr std::string_view kSuffix = ".scene.json";
  std::string name = std::filesystem::path(sceneName).filename().string();
  if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
  return name;
}
}  // namespace

CheckResult CheckContent(const std::string& sceneName) {
  CheckResult result;
  World world;
  InstallCheckEngine(world);
  // A failed load ends the check here, as the finders would otherwise report on a scene that isn't
  // there.
  if (std::string error = world.LoadSceneNow(sceneName); !error.empty()) {
    result.loadError = error;
    return result;
  }
  CheckScene scene(world, sceneName);
  std::vector<Finding> found;
  // What is authored, before anything has run.
  FindUnheardReactionObjects(scene, found);
  FindUnmatchedReactionIds(scene, found);
  FindMissingDialogs(scene, found);
  FindEmptyRequiredFields(scene, found);
  FindUnmakeableOrders(scene, found);
  // What the physics makes of it, once the scene has started and its items have landed.
  for (float t = 0; t < kSettleSeconds; t += kFrameTime)
    world.Frame(kFrameTime);
  FindBlockedDoors(scene, found);
  FindBuriedItems(scene, found);
  FindUnreachableInteractables(scene, found);
  const std::string exceptionName = ExceptionName(sceneName);
  // Exceptions are applied only here, so the finders report everything they see and the allowed
  // ones can still be counted.
  for (Finding& f : found)
    (AllowedReason(exceptionName, f) ? result.allowed : result.findings).push_back(std::move(f));
  return result;
}

std::vector<std::string> ContentScenes() {
  return ContentFiles("scenes", ".scene.json");
}

namespace {
// One line a finding, then "NAME: N findings, M allowed"; false when any finding or error.
bool Report(const std::string& name, const CheckResult& result, std::ostream& out) {
  out << result.loadError;
  // CheckTemplates ends each error with a newline while a scene's error may lack one; this keeps
  // the next line separate without adding a blank one.
  if (!result.loadError.empty() && !result.loadError.ends_with("\n")) out << "\n";
  for (const Finding& f : result.findings)
    out << f.file << ": " << f.path << ": " << f.kind << ": " << f.message << "\n";
  out << name << ": " << result.findings.size() << " finding"
      << (result.findings.size() == 1 ? "" : "s") << ", " << result.allowed.size() << " allowed\n";
  return result.loadError.empty() && result.findings.empty();
}
}  // namespace

int RunContentCheck(const std::string& scene, std::ostream& out) {
  const std::vector<std::string> scenes =
      scene.empty() ? ContentScenes() : std::vector<std::string>{scene};
  // Having no scenes to check counts as a failure, so an empty or unreadable scenes folder can't
  // pass.
  bool clean = !scenes.empty();
  for (const std::string& name : scenes)
    clean = Report(name, CheckContent(name), out) && clean;
  if (scene.empty()) clean = Report("templates", CheckTemplates(), out) && clean;
  return clean ? 0 : 1;
}

}  // namespace diner
