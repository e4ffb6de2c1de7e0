// The inspector's window, drawn with Dear ImGui's widgets from the inspector's model: a
// filter box and the object tree above, the chosen object's components and fields below.
// Call Draw inside the interface's developer layer (an ImGui frame is current).
#pragma once

#include "platform/devtools/inspector_model.h"

namespace diner {

class Inspector;

class InspectorWindow {
 public:
  void Draw(Inspector& inspector);

 private:
  void DrawTree(Inspector& inspector);
  void DrawComponents(InspectorModel& model);
  void DrawField(InspectorModel& model, Component& component, const InspectorModel::FieldRow& row);

  char filter_[128] = {};  // the filter box's text
};

}  // namespace diner
