// The developer inspector's model: the world's object tree as rows to show (collapsed by
// default, opened row by row, or filtered by name), the object chosen, and its components'
// registered fields and state, read and written through the registry. It draws nothing: the
// inspector window shows what it holds, and tests drive it headless.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/type_registry.h"
#include "platform/core/value.h"

namespace diner {

class Component;
class GameObject;
class World;

class InspectorModel {
 public:
  explicit InspectorModel(World& world);

  //---- The tree ----------------------------------------------------------------------------------
  struct Row {
    Ref<GameObject> object;
    int depth = 0;             // 0 for a scene root
    bool hasChildren = false;  // children that would show when opened
    bool expanded = false;     // opened, or shown open by the filter
  };
  // Reads the world as it is now: rows, then the chosen object's components. Call it once a
  // frame while shown. Costs the shown rows (every object while a filter is set) plus the
  // chosen object's fields.
  void Refresh();
  const std::vector<Row>& Rows() const { return rows_; }
  void SetExpanded(const GameObject& object, bool expanded);
  bool IsExpanded(const GameObject& object) const;
  // Shows only the objects whose name holds `text` (ASCII letters in any case), with their
  // ancestors opened to reach them. "" shows the tree as opened.
  void SetFilter(std::string text);
  const std::string& Filter() const { return filter_; }

  //---- The chosen object -------------------------------------------------------------------------
  // Null clears. Held weakly: once the object is destroyed, Selected() is null.
  void Select(GameObject* object);
  GameObject* Selected() const { return selected_.Get(); }

  struct FieldRow {
    const FieldInfo* info = nullptr;
    Value value;            // as the registry writes it, read by the last Refresh
    bool editable = false;  // an authored field of a kind the inspector edits
  };
  struct ComponentRows {
    Ref<Component> component;
    std::string typeName;
    std::vector<FieldRow> fields;  // base type's first, as the registry lists them
  };
  // The chosen object's components, in order, as the last Refresh read them.
  const std::vector<ComponentRows>& Components() const { return components_; }

  //---- Edits -------------------------------------------------------------------------------------
  // True for the kinds the inspector edits: bools, ints, floats, enums and flags, vectors,
  // rotations and colours (as their float parts).
  static bool EditableKind(FieldKind kind);
  // An authored field of an editable kind; run-time state is shown only.
  static bool Editable(const FieldInfo& field);
  // Writes `value` into `field` of `component` through the registry, as a scene file would.
  // False with Message() saying why; the field keeps its value.
  bool Edit(Component& component, const FieldInfo& field, const Value& value);
  // Reads typed text by the field's kind ("2.5", "-3", "true", an enum's name, "1 0 2" for
  // a vector), then Edit. Text that does not read is refused with a message.
  bool EditText(Component& component, const FieldInfo& field, std::string_view text);
  // The last refusal; "" after a write.
  const std::string& Message() const { return message_; }

 private:
  void AddRows(const GameObject& object, int depth);
  // Adds the rows of `object`'s subtree that match the filter; true when any did.
  bool AddFilteredRows(const GameObject& object, int depth);
  void ReadComponents();
  bool Refuse(std::string message);

  World& world_;
  std::vector<Row> rows_;
  std::unordered_map<const GameObject*, Ref<GameObject>> expanded_;  // opened by hand
  std::string filter_;                                               // lower-case
  Ref<GameObject> selected_;
  std::vector<ComponentRows> components_;
  std::string message_;
};

}  // namespace diner
