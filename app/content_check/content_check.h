// The content check (`diner --check-content [SCENE]`): loads a scene with its templates and
// names every place where the content wires the code wrong, one line a finding, before a
// player meets it. Each kind of finding has its own file here; the allowed exceptions, each
// with its reason, are in allowed_findings.cpp.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/core/asset.h"

namespace diner {

class GameObject;
class World;
struct Template;

struct Finding {
  std::string kind;     // "reaction-holder", "reaction-id", ... (one per file of this folder)
  std::string path;     // the object, or "template:NAME" for a template not in the world
  std::string file;     // the file that authors it: the scene's, or a template's
  std::string subject;  // what the finding is about (a reaction id, a field): allowed by it
  std::string message;  // what is wrong, in a few words
};

// What the checks see: the loaded scene and the templates its customers come from.
class CheckScene {
 public:
  CheckScene(World& world, const std::string& sceneName);

  World& world;
  const std::string sceneFile;  // "content/scenes/NAME.scene.json"
  // Every customer template the scene's days name, once each.
  std::vector<Asset<Template>> customerTemplates;

  // The file that authors `object`: the template it was made from, else the scene's.
  std::string FileOf(const GameObject& object) const;
  void Add(std::vector<Finding>& out, std::string kind, const GameObject& object,
           std::string subject, std::string message) const;
  // A finding about a template that is not in the world (a customer who has not come yet).
  static void AddForTemplate(std::vector<Finding>& out, std::string kind,
                             const Asset<Template>& source, std::string subject,
                             std::string message);

  // Every object tree the checks look at: the world's roots, then the customer templates'.
  std::vector<const GameObject*> Trees() const;
  // The customer template whose tree holds `object`, or null for an object of the world.
  const Asset<Template>* TemplateOf(const GameObject& object) const;
  // Adds a finding at `object`, a template's object or the world's.
  void AddAt(std::vector<Finding>& out, std::string kind, const GameObject& object,
             std::string subject, std::string message) const;

 private:
  std::map<std::string, std::string> templateFiles_;  // template instances' paths -> files
};

// One kind of finding each (the file of the same name).
void FindUnheardReactionObjects(const CheckScene& scene, std::vector<Finding>& out);
void FindUnmatchedReactionIds(const CheckScene& scene, std::vector<Finding>& out);
void FindMissingDialogs(const CheckScene& scene, std::vector<Finding>& out);
void FindEmptyRequiredFields(const CheckScene& scene, std::vector<Finding>& out);
void FindBlockedDoors(const CheckScene& scene, std::vector<Finding>& out);
void FindBuriedItems(const CheckScene& scene, std::vector<Finding>& out);
void FindUnmakeableOrders(const CheckScene& scene, std::vector<Finding>& out);
void FindUnreachableInteractables(const CheckScene& scene, std::vector<Finding>& out);
// The one check a template makes on its own, wherever it is used.
void FindEmptyRequiredFieldsIn(const Asset<Template>& source, std::vector<Finding>& out);

// The reason a finding is allowed in `scene` (a name under content/scenes), or null when it is
// not.
const char* AllowedReason(const std::string& scene, const Finding& finding);

struct CheckResult {
  std::vector<Finding> findings;  // not allowed
  std::vector<Finding> allowed;   // allowed, with the reason in AllowedReason
  std::string loadError;          // the scene or a template did not load
};

// Loads `scene` (a name under content/scenes or a path) into a world of its own, headless,
// with settings in memory only, and runs every check.
CheckResult CheckContent(const std::string& scene);
// Every scene of content/scenes, by name, sorted.
std::vector<std::string> ContentScenes();
// Every template of content/templates on its own: each loads, and leaves nothing empty that
// its components need (those that a scene fills in, a scene's check reads).
CheckResult CheckTemplates();
// The command: checks `scene`, or every scene and every template when it is empty, writing one
// line a finding ("FILE: PATH: KIND: message") and a summary line a scene. 0 when clean, 1
// otherwise.
int RunContentCheck(const std::string& scene, std::ostream& out);

}  // namespace diner
