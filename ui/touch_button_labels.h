// TouchButtonLabels: names the on-screen touch buttons. The window draws the buttons as plain
// discs; this puts one label over each (crouch, use, drop or zoom) wherever the rig lays them
// out, and shows the labels only while the touch controls are shown.
#pragma once

#include "platform/core/component.h"

namespace diner {

class Label;
class TouchControls;

class TouchButtonLabels : public Component {
  DINER_COMPONENT(TouchButtonLabels)

 public:
  Ref<TouchControls> controls;  // the rig the labels name
  Ref<Label> crouchLabel;
  Ref<Label> useLabel;
  Ref<Label> secondaryLabel;  // drop what is held, or zoom

  void LateUpdate() override;
};

}  // namespace diner
