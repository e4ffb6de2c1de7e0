/*
 * Builds flat snapshots of the object tree and of the selected object's fields, and turns typed
 * text into writes through the registry. Refresh rebuilds rows_ and components_ from nothing, so
 * changes to the selection, filter or opened rows show up at the next one. EditText parses by the
 * field's kind and hands over to Edit, where the write happens; a refusal from either lands in
 * message_. Objects are held through Ref, so one destroyed between frames reads as null.
 */
#include "platform/devtools/inspector_model.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/field_write.h"
#include "platform/core/number_text.h"
#include "platform/core/plain_text.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {
namespace {

bool Shown(const GameObject& object) {
  return !object.IsDestroying();
}

bool HasShownChildren(const GameObject& object) {
  return std::any_of(object.Children().begin(), object.Children().end(),
                     [](const auto& child) { return Shown(*child); });
}

// The float parts of a vector, rotation or colour field.
int PartCount(FieldKind kind) {
  switch (kind) {
    case FieldKind::Vector2:
      return 2;
    case FieldKind::Vector3:
    case FieldKind::Rotation:
      return 3;
    case FieldKind::Color:
      return 4;
    default:
      return 0;
  }
}

// Typed text as the value the field's reader takes; false with `error` when it does not read.
bool ReadTyped(const FieldInfo& field, std::string_view text, Value& out, std::string& error) {
  text = TrimSpaces(text);
  const std::string quoted = "\"" + std::string(text) + "\"";
  switch (field.kind) {
    case FieldKind::Bool:
      if (text != "true" && text != "false") return error = quoted + " is not true or false", false;
      out = text == "true";
      return true;
    case FieldKind::Int: {
      int64_t n = 0;
      if (!ParseNumber(text, n)) return error = quoted + " is not a whole number", false;
      out = n;
      return true;
    }
    case FieldKind::Float: {
      float f = 0;
      if (!ParseFinite(text, f)) return error = quoted + " is not a number", false;
      out = f;
      return true;
    }
    case FieldKind::Enum:
    case FieldKind::Flags: {
      int64_t n = 0;
      // Text such as "2" goes on as a number and anything else as a name, so a wrong name is left
      // for Edit to find.
      out = ParseNumber(text, n) ? Value(n) : Value(std::string(text));
      return true;  // the field's reader knows the names
    }
    default:
      break;
  }
  const int parts = PartCount(field.kind);
  if (parts == 0) return error = "\"" + field.name + "\" is not edited here", false;
  const std::string wanted = quoted + " is not " + std::to_string(parts) + " numbers";
  float numbers[4] = {};
  int count = 0;
  size_t at = 0;
  // In "1, 0 2" the comma and the space after it enclose an empty piece, which is skipped, leaving
  // 1, 0 and 2.
  while (at < text.size()) {
    const size_t end = std::min(text.find_first_of(" ,", at), text.size());
    if (end > at) {
      // The count is tested before the parse, since a fifth part of a colour would have no slot in
      // numbers.
      if (count == parts || !ParseFinite(text.substr(at, end - at), numbers[count]))
        return error = wanted, false;
      ++count;
    }
    at = end + 1;
  }
  if (count != parts) return error = wanted, false;
  out = WriteFloats(numbers, parts);
  return true;
}

}  // namespace

InspectorModel::InspectorModel(World& world) : world_(world) {}

//---- The tree ------------------------------------------------------------------------------------

void InspectorModel::Refresh() {
  rows_.clear();
  // Entries whose object is gone are dropped here, or the map would grow with the opened objects
  // that are destroyed.
  for (auto it = expanded_.begin(); it != expanded_.end();)
    it = it->second ? std::next(it) : expanded_.erase(it);
  for (const auto& root : world_.Roots()) {
    if (!Shown(*root)) continue;
    if (filter_.empty())
      AddRows(*root, 0);
    else
      AddFilteredRows(*root, 0);
  }
  ReadComponents();
}

void InspectorModel::AddRows(const GameObject& object, int depth) {
  const bool open = IsExpanded(object);
  rows_.push_back({const_cast<GameObject*>(&object), depth, HasShownChildren(object), open});
  if (!open) return;
  for (const auto& child : object.Children())
    if (Shown(*child)) AddRows(*child, depth + 1);
}

// Adds the row before it is known to belong, since a parent must precede its children, and takes
// it back if nothing matches. With the filter "lamp", a "Shelf" holding "Lamp" stays and is shown
// open; a "Table" beside it, with no match below, is cut off again.
bool InspectorModel::AddFilteredRows(const GameObject& object, int depth) {
  // An index, because rows added below may reallocate rows_ and would leave a reference dangling.
  const size_t at = rows_.size();
  rows_.push_back({const_cast<GameObject*>(&object), depth, false, false});
  // Gathered with |=, which still visits the later children after a match; a short-circuiting ||
  // would lose their rows.
  bool below = false;
  for (const auto& child : object.Children())
    if (Shown(*child)) below |= AddFilteredRows(*child, depth + 1);
  const bool matches = AsciiLower(object.Name()).find(filter_) != std::string::npos;
  if (!matches && !below) {
    // By now the children have taken their own rows back, so this removes just the one row.
    rows_.resize(at);
    return false;
  }
  rows_[at].hasChildren = below;
  rows_[at].expanded = below;
  return true;
}

void InspectorModel::SetExpanded(const GameObject& object, bool expanded) {
  if (expanded)
    expanded_[&object] = const_cast<GameObject*>(&object);
  else
    expanded_.erase(&object);
}

bool InspectorModel::IsExpanded(const GameObject& object) const {
  auto it = expanded_.find(&object);
  // An object made where a destroyed one was is not the one that was opened.
  return it != expanded_.end() && it->second == &object;
}

void InspectorModel::SetFilter(std::string text) {
  // Lowered once here, since AddFilteredRows compares it with lowered names.
  filter_ = AsciiLower(text);
}

//---- The chosen object ---------------------------------------------------------------------------

void InspectorModel::Select(GameObject* object) {
  selected_ = object;
  // A refusal about the previous object would otherwise stand beside the new one.
  message_.clear();
}

void InspectorModel::ReadComponents() {
  components_.clear();
  const GameObject* object = selected_.Get();
  if (!object) return;
  for (const auto& c : object->Components()) {
    const TypeInfo* type = c->StaticTypeInfo();
    if (!type) continue;
    ComponentRows& rows = components_.emplace_back();
    rows.component = c.get();
    rows.typeName = type->name;
    for (const FieldInfo* f : type->AllFields()) {
      // Fields without a writer have no value to show and get no row.
      if (!f->write) continue;
      rows.fields.push_back({f, f->write(*c), Editable(*f)});
    }
  }
}

//---- Edits ---------------------------------------------------------------------------------------

bool InspectorModel::EditableKind(FieldKind kind) {
  return kind != FieldKind::Other;
}

bool InspectorModel::Editable(const FieldInfo& field) {
  return field.authored && field.read && EditableKind(field.kind);
}

bool InspectorModel::Refuse(std::string message) {
  message_ = std::move(message);
  return false;
}

bool InspectorModel::Edit(Component& component, const FieldInfo& field, const Value& value) {
  const std::string where = component.TypeName() + "." + field.name;
  if (!Editable(field)) return Refuse(where + " is shown, not edited here");
  // WriteField reports success as an empty string. On failure the message quotes the field's
  // current value, read back through its writer.
  if (std::string error = WriteField(component, field, value); !error.empty())
    return Refuse(where + ": " + error + "; it keeps " +
                  (field.write ? field.write(component).ToText() : std::string("its value")));
  message_.clear();
  world_.log.Debug("Inspector: " + component.Owner().Path() + " " + where + " = " + value.ToText(),
                   &component);
  return true;
}

bool InspectorModel::EditText(Component& component, const FieldInfo& field, std::string_view text) {
  Value value;
  std::string error;
  // Goes to Edit with an empty value just to get its refusal, so the text is not parsed and the
  // wording stays in one place.
  if (!Editable(field)) return Edit(component, field, value);
  if (!ReadTyped(field, text, value, error)) {
    const std::string kept =
        field.write ? field.write(component).ToText() : std::string("its value");
    return Refuse(component.TypeName() + "." + field.name + ": " + error + "; it keeps " + kept);
  }
  return Edit(component, field, value);
}

}  // namespace diner
