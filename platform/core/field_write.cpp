/*
 * Sets one registered field of a live component from an authored value by running the field's own
 * reader against the running world. The by-name entry finds the field's description and passes it
 * to the other one, which refuses run-time fields, checks bounds, saves the current value, reads
 * the new one and restores the saved one on failure. The reader talks back through a context
 * object that resolves paths and assets on the spot and gathers the error text. An empty string
 * means success.
 */
#include "platform/core/field_write.h"

#include "platform/core/field_range.h"

#include "platform/core/component.h"
#include "platform/core/layer_names.h"
#include "platform/core/world.h"

namespace diner {
namespace {

// What a field reader may ask for while a live component is written.
class LiveReadContext final : public ReadContext {
 public:
  explicit LiveReadContext(GameObject& owner) : owner_(owner) {}

  const std::string& Error() const { return error_; }

  void Expected(std::string_view what) override {
    if (error_.empty()) error_ = "expected " + std::string(what);
  }
  // Despite the name, the lookup and `assign` run at once, as the world already exists. A path
  // starting with "." is searched from the owner, so "../Door" climbs to the parent and looks for
  // its child Door; other paths go to the world.
  void ResolveLater(std::string path,
                    std::function<std::string(GameObject* target)> assign) override {
    GameObject* target = path.starts_with(".") ? owner_.Find(path) : GetWorld().Find(path);
    if (!target) return Fail("\"" + path + "\" names no object");
    if (std::string wanted = assign(target); !wanted.empty())
      Fail("expected " + wanted + ", found \"" + path + "\"");
  }
  std::shared_ptr<void> LoadAsset(std::string_view prefix, std::string_view name) override {
    std::shared_ptr<void> asset = GetWorld().assets.Load(prefix, name);
    if (!asset) Fail("\"" + std::string(prefix) + ":" + std::string(name) + "\" names no asset");
    return asset;
  }
  void PushPlace(std::string_view) override {}
  void PopPlace() override {}
  World& GetWorld() override { return owner_.GetWorld(); }
  const LayerNames& Layers() override {
    if (const ProjectLayers* layers = GetWorld().GetService<ProjectLayers>())
      return layers->Names();
    return noNames_;
  }

 private:
  // The first message is kept, here and in Expected, so an early cause is not overwritten by what
  // follows from it.
  void Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
  }

  GameObject& owner_;
  std::string error_;
  // A member because Layers returns a reference, which must outlive the call.
  LayerNames noNames_;
};

}  // namespace

std::string WriteField(Component& component, const FieldInfo& field, const Value& value) {
  if (!field.authored || !field.read)
    return field.name + " is run-time state, not an authored field";
  if (std::string bounds = CheckFieldBounds(field, value); !bounds.empty())
    return field.name + ": expected " + bounds;
  // Readers check before they assign, but one that fails part-way (an element of a list)
  // must not leave half a value behind.
  const Value before = field.write ? field.write(component) : Value();
  LiveReadContext ctx(component.Owner());
  const bool ok = field.read(component, value, ctx);
  // Both tests are needed: a path that names no object is reported through the context, while the
  // reader itself may still return true.
  if (ok && ctx.Error().empty()) return "";
  std::string error = ctx.Error().empty() ? "cannot read this value" : ctx.Error();
  if (field.write) {
    // A second context keeps anything the undo reports apart from the error already copied.
    LiveReadContext undo(component.Owner());
    field.read(component, before, undo);
  }
  return error;
}

std::string WriteField(Component& component, std::string_view field, const Value& value) {
  const TypeInfo* type = component.StaticTypeInfo();
  const FieldInfo* info = type ? type->FindField(field) : nullptr;
  if (!info)
    return (type ? type->name : std::string("the component")) + " has no field " +
           std::string(field);
  return WriteField(component, *info, value);
}

}  // namespace diner
