// Reference fields a component declares it needs (Required at its registration) that a scene
// or a customer template leaves empty.
#include "app/content_check/content_check.h"
#include "platform/core/component.h"
#include "platform/core/world.h"

namespace diner {
namespace {

bool IsEmpty(const Value& v) {
  return v.IsNull() || (v.IsString() && v.AsString().empty()) ||
         (v.IsArray() && v.AsArray().empty());
}

void CheckTree(const CheckScene& scene, const GameObject& object, std::vector<Finding>& out) {
  for (const auto& c : object.Components()) {
    const TypeInfo* type = c->StaticTypeInfo();
    if (!type) continue;
    for (const FieldInfo* field : type->AllFields())
      if (field->required && field->write && IsEmpty(field->write(*c)))
        scene.AddAt(out, "field-empty", object, type->name + "." + field->name,
                    type->name + "." + field->name + " is empty; the component needs it");
  }
  for (const auto& child : object.Children())
    CheckTree(scene, *child, out);
}

}  // namespace

void FindEmptyRequiredFields(const CheckScene& scene, std::vector<Finding>& out) {
  for (const GameObject* tree : scene.Trees())
    CheckTree(scene, *tree, out);
}

}  // namespace diner
