/*
 * Draws the inspector's window afresh each frame and sends what the user does back to the model.
 * Draw opens the window, then runs the tree and the component list in turn, so a row clicked in
 * the tree can already be the object whose fields are drawn below it. DrawComponents walks the
 * model's component rows and hands each field to DrawField, which picks a widget by the field's
 * kind. Widgets work on local copies; a change leaves through model.Edit, or model.EditText for
 * typed text. Apart from the filter text, the window keeps no state of its own.
 */
#include "platform/devtools/inspector_window.h"

#include <imgui.h>

#include <cstring>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_builder.h"
#include "platform/devtools/inspector.h"

namespace diner {
namespace {

constexpr float kIndent = 14;       // pixels per tree level
constexpr float kTypedWidth = 110;  // the box for typed values
constexpr size_t kShownText = 96;   // longer read-only values are cut

// Counts bytes: a text of 96 is left whole, while one of 97 becomes its first 96 followed by three
// dots.
std::string Cut(std::string text) {
  if (text.size() > kShownText) text = text.substr(0, kShownText) + "...";
  return text;
}

// The parts of a vector, rotation or colour value, as floats.
int ReadParts(const Value& value, float* out, int n) {
  // All or nothing: a value that is no array, or has fewer than n parts, gives 0 and leaves out
  // untouched. Extra parts are ignored.
  if (!value.IsArray() || static_cast<int>(value.AsArray().size()) < n) return 0;
  for (int i = 0; i < n; ++i)
    out[i] = static_cast<float>(value.AsArray()[static_cast<size_t>(i)].AsNumber());
  return n;
}

// A box beside the drag that takes a typed value on Return.
void TypedBox(InspectorModel& model, Component& component, const FieldInfo& field) {
  // The "##typed" id is the same for every field, so the caller's PushID calls are what keep the
  // boxes apart.
  ImGui::SameLine();
  ImGui::SetNextItemWidth(kTypedWidth);
  // Empty again on every frame. ImGui holds the text itself while the box is being edited, so
  // nothing typed is lost before Return, and the hint comes back afterwards.
  char typed[128] = {};
  // Return on an empty box is no value at all, not a wrong one.
  if (ImGui::InputTextWithHint("##typed", "type, Return", typed, sizeof typed,
                               ImGuiInputTextFlags_EnterReturnsTrue) &&
      typed[0] != '\0')
    model.EditText(component, field, typed);
}

}  // namespace

void InspectorWindow::Draw(Inspector& inspector) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // FirstUseEver makes these starting values only: once the user has moved or resized the window,
  // that placement stands.
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(display.x * 0.42f, display.y * 0.9f), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Inspector (F1 closes)")) {
    DrawTree(inspector);
    ImGui::Separator();
    DrawComponents(inspector.Model());
  }
  // ImGui wants End after every Begin, even when Begin returned false for a collapsed window, so
  // this stays outside the if.
  ImGui::End();
}

void InspectorWindow::DrawTree(Inspector& inspector) {
  InspectorModel& model = inspector.Model();
  ImGui::SetNextItemWidth(-1);
  if (ImGui::InputTextWithHint("##filter", "filter by name", filter_, sizeof filter_))
    model.SetFilter(filter_);
  // Read after SetFilter, so a filter typed this frame already counts for the rows below.
  const bool filtered = !model.Filter().empty();
  // The tree takes 45% of the height still free; the separator and the fields get the rest.
  ImGui::BeginChild("tree", ImVec2(0, ImGui::GetContentRegionAvail().y * 0.45f), true);
  const std::vector<InspectorModel::Row>& rows = model.Rows();
  const GameObject* selected = model.Selected();
  const float left = ImGui::GetCursorPosX();
  // Only the rows scrolled into view are submitted, which keeps a large scene cheap. The clipper
  // works out positions from one row height, so each row must stay a single line.
  ImGuiListClipper clipper;
  clipper.Begin(static_cast<int>(rows.size()));
  while (clipper.Step()) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      const InspectorModel::Row& row = rows[static_cast<size_t>(i)];
      GameObject* object = row.object.Get();
      // The row's object may be gone although the row is still listed; such a row is passed over.
      if (!object) continue;
      // The rows are a flat list, so no node pushes a tree level and no TreePop is due.
      // Indentation comes from the row's depth instead: depth 3 starts 42 pixels in.
      ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow |
                                 ImGuiTreeNodeFlags_SpanAvailWidth |
                                 ImGuiTreeNodeFlags_NoTreePushOnOpen;
      if (!row.hasChildren) flags |= ImGuiTreeNodeFlags_Leaf;
      if (object == selected) flags |= ImGuiTreeNodeFlags_Selected;
      ImGui::SetCursorPosX(left + kIndent * static_cast<float>(row.depth));
      // The model owns the open state. Forcing it on ImGui each frame means that, for a row with
      // children, TreeNodeEx returns something else only when the user has just toggled it.
      ImGui::SetNextItemOpen(row.expanded, ImGuiCond_Always);
      const bool open = ImGui::TreeNodeEx(object, flags, "%s", object->Name().c_str());
      // A click on the arrow folds or unfolds the row without changing the selection. The
      // highlight follows on the next frame, because selected was read before the loop.
      if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) inspector.Select(object);
      // ImGui reports a leaf as open whatever was asked for, hence the hasChildren test. While a
      // filter is set, toggles are dropped and the next frame restores the row's own state.
      if (open != row.expanded && !filtered && row.hasChildren) model.SetExpanded(*object, open);
    }
  }
  ImGui::EndChild();
}

void InspectorWindow::DrawComponents(InspectorModel& model) {
  const GameObject* object = model.Selected();
  if (!object) {
    ImGui::TextDisabled("Choose an object in the tree.");
    return;
  }
  ImGui::TextUnformatted(object->Path().c_str());
  ImGui::TextDisabled("layer %d, %s", object->Layer(),
                      object->ActiveInHierarchy() ? "active" : "inactive");
  if (!model.Message().empty())
    ImGui::TextColored(ImVec4(1, 0.45f, 0.35f, 1), "%s", model.Message().c_str());
  ImGui::BeginChild("fields");
  // Room on the right for the label and the box for typed values.
  ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x * 0.5f);
  const auto& components = model.Components();
  for (size_t c = 0; c < components.size(); ++c) {
    Component* component = components[c].component.Get();
    if (!component) continue;
    // Two components of one type have the same header text and field names; the component's
    // address keeps their widget ids distinct.
    ImGui::PushID(component);
    if (ImGui::CollapsingHeader(components[c].typeName.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
      // Edits write the component, not these rows: they are read again next frame.
      for (size_t f = 0; f < components[c].fields.size(); ++f) {
        // Popped right after the field, so DrawField may return early anywhere as long as it
        // pushes no id itself.
        ImGui::PushID(static_cast<int>(f));
        DrawField(model, *component, components[c].fields[f]);
        ImGui::PopID();
      }
    }
    ImGui::PopID();
  }
  ImGui::PopItemWidth();
  ImGui::EndChild();
}

void InspectorWindow::DrawField(InspectorModel& model, Component& component,
                                const InspectorModel::FieldRow& row) {
  const FieldInfo& field = *row.info;
  const char* name = field.name.c_str();
  if (!row.editable) {
    ImGui::TextDisabled("%s: %s", name, Cut(row.value.ToText()).c_str());
    return;
  }
  const Value& value = row.value;
  // The kinds handled here return from their case. The ones built from several floats leave the
  // switch and share the code after it.
  switch (field.kind) {
    case FieldKind::Bool: {
      bool b = value.AsBool();
      if (ImGui::Checkbox(name, &b)) model.Edit(component, field, b);
      return;
    }
    case FieldKind::Int: {
      int64_t n = value.AsInt();
      // The drag speed is per pixel: 50 pixels change the number by 10. The widget returns true on
      // each frame the value changes, so one drag makes many edits.
      if (ImGui::DragScalar(name, ImGuiDataType_S64, &n, 0.2f)) model.Edit(component, field, n);
      TypedBox(model, component, field);
      return;
    }
    case FieldKind::Float: {
      float f = static_cast<float>(value.AsNumber());
      // Equal limits of 0 and 0 mean no limits to ImGui.
      if (ImGui::DragFloat(name, &f, 0.01f, 0, 0, "%.3f")) model.Edit(component, field, f);
      TypedBox(model, component, field);
      return;
    }
    case FieldKind::Enum: {
      const int64_t current = value.AsInt();
      // The number stands in when no choice has the current value. If several choices share the
      // value, the last one gives the preview.
      std::string preview = std::to_string(current);
      for (const EnumChoice& e : field.choices)
        if (e.value == current) preview = std::string(e.name);
      if (ImGui::BeginCombo(name, preview.c_str())) {
        for (const EnumChoice& e : field.choices) {
          // An enum edit passes the choice's name, whereas a flags edit below passes the combined
          // number.
          const std::string label(e.name);
          if (ImGui::Selectable(label.c_str(), e.value == current))
            model.Edit(component, field, label);
        }
        ImGui::EndCombo();
      }
      return;
    }
    case FieldKind::Flags: {
      ImGui::TextUnformatted(name);
      const int64_t bits = value.AsInt();
      for (const EnumChoice& e : field.choices) {
        // A choice worth 0 has no bit to set or clear, and its test would hold for every value,
        // leaving a box that is ticked for good.
        if (e.value == 0) continue;
        // A choice covering several bits is ticked only when all of them are set. With bits 2, a
        // choice of 6 is unticked, and ticking it gives 6; unticking 6 in 7 leaves 1.
        bool on = (bits & e.value) == e.value;
        ImGui::SameLine();
        const std::string label(e.name);
        if (ImGui::Checkbox(label.c_str(), &on))
          model.Edit(component, field, on ? bits | e.value : bits & ~e.value);
      }
      return;
    }
    default:
      break;
  }
  float parts[4] = {};
  // Whatever is neither Vector2 nor Color counts as three parts, rotations included.
  const int n = field.kind == FieldKind::Vector2 ? 2 : field.kind == FieldKind::Color ? 4 : 3;
  // A value that does not have the expected parts is shown as text, without any way to edit it
  // here.
  if (ReadParts(value, parts, n) != n) {
    ImGui::TextDisabled("%s: %s", name, Cut(value.ToText()).c_str());
    return;
  }
  bool changed = false;
  // Rotation parts drag at 0.5 per pixel, fifty times the step of the vectors.
  if (field.kind == FieldKind::Color)
    changed = ImGui::ColorEdit4(name, parts, ImGuiColorEditFlags_Float);
  else if (n == 2)
    changed = ImGui::DragFloat2(name, parts, 0.01f);
  else
    changed = ImGui::DragFloat3(name, parts, field.kind == FieldKind::Rotation ? 0.5f : 0.01f);
  // The parts are written together, so dragging one also writes back the others as they were read,
  // narrowed to float.
  if (changed) model.Edit(component, field, WriteFloats(parts, n));
  TypedBox(model, component, field);
}

}  // namespace diner
