// Builds detached object trees from parsed scene and template descriptions, reading every
// component field through the registry. Path references wait until the whole file is read.
// The first authoring error stops the reader; Error() then names the file, place and cause.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/type_registry.h"
#include "platform/core/value.h"

namespace diner {

class GameObject;
class TemplateLibrary;
struct TypeInfo;

class ObjectReader final : public ReadContext {
 public:
  // `file` is the name used in messages. `templates` may be null (no template instances).
  ObjectReader(World& world, TemplateLibrary* templates, std::string file);

  // Reads one object description and its children; null after an error.
  std::unique_ptr<GameObject> ReadObject(const Value& description, std::string_view place);
  // Resolves the deferred references: "/A/B" against `roots` first, then the world.
  bool ResolveReferences(const std::vector<GameObject*>& roots);

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  // Records an error at the current place, or at `place` when given; the first one wins.
  void Fail(std::string_view message, std::string_view place = {});

  //---- ReadContext -------------------------------------------------------------------------------
  void Expected(std::string_view what) override;
  void ResolveLater(std::string path,
                    std::function<std::string(GameObject* target)> assign) override;
  std::shared_ptr<void> LoadAsset(std::string_view prefix, std::string_view name) override;
  void PushPlace(std::string_view part) override;
  void PopPlace() override;
  World& GetWorld() override { return world_; }
  const LayerNames& Layers() override;
  void NotedNumber(std::string_view what) override;  // listed when NumberedNames is installed

 private:
  struct PendingRef {
    GameObject* from;
    std::string path;
    std::function<std::string(GameObject*)> assign;
    std::string place;
  };

  std::string Place() const;
  // A reader's result, with a plain message when it failed without saying why.
  bool Succeeded(bool ok);
  std::unique_ptr<GameObject> Instantiate(const Value& name);
  bool ReadObjectKeys(GameObject& object, const Value& description, bool isInstance);
  bool ReadComponents(GameObject& object, const Value& list);
  bool ReadFields(Component& component, const TypeInfo& type, const Value& fields, bool skipType);
  bool ReadOverrides(GameObject& object, const Value& overrides);
  GameObject* Resolve(const PendingRef& ref, const std::vector<GameObject*>& roots) const;

  World& world_;
  TemplateLibrary* templates_;
  std::string file_;
  std::string error_;
  std::vector<std::string> place_;
  GameObject* current_ = nullptr;      // the object whose fields are being read
  const Value* fieldValue_ = nullptr;  // the value of the field being read, for "found ..."
  size_t fieldDepth_ = 0;              // place depth of that field
  std::vector<PendingRef> pending_;
};

}  // namespace diner
