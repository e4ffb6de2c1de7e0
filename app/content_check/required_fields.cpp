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

// Calls `found` with each object under `object` and the field of one of its components that
// is required and empty ("Type.field").
template <class Found>
void CheckTree(const GameObject& object, const Found& found) {
  for (const auto& c : object.Components()) {
    const TypeInfo* type = c->StaticTypeInfo();
    if (!type) continue;
    for (const FieldInfo* field : type->AllFields())
      if (field->required && field->write && IsEmpty(field->write(*c)))
        found(object, type->name + "." + field->name);
  }
  for (const auto& child : object.Children())
    CheckTree(*child, found);
}

std::string Message(const std::string& field) {
  return field + " is empty; the component needs it";
}

}  // namespace

void FindEmptyRequiredFields(const CheckScene& scene, std::vector<Finding>& out) {
  for (const GameObject* tree : scene.Trees())
    CheckTree(*tree, [&](const GameObject& object, const std::string& field) {
      scene.AddAt(out, "field-empty", object, field, Message(field));
    });
}

void FindEmptyRequiredFieldsIn(const Asset<Template>& source, std::vector<Finding>& out) {
  CheckTree(*source->root, [&](const GameObject& object, const std::string& field) {
    const std::string inside = object.Parent() ? object.Path() + ": " : "";
    CheckScene::AddForTemplate(out, "field-empty", source, field, inside + Message(field));
  });
}

}  // namespace diner
