/*
 * Keeps a label over each touch button, frame by frame. LateUpdate pairs the labels with their
 * buttons, matches each label's active state to whether the controls are shown, and moves the
 * shown ones to their button's centre. An empty label reference is skipped, and missing controls
 * count as not shown.
 */
#include "ui/touch_button_labels.h"

#include "platform/core/type_builder.h"
#include "platform/input/touch_controls.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace diner {

DINER_REGISTER(TouchButtonLabels) {
  type.Base<Component>()
      .Field("controls", &TouchButtonLabels::controls)
      .Field("crouchLabel", &TouchButtonLabels::crouchLabel)
      .Field("useLabel", &TouchButtonLabels::useLabel)
      .Field("secondaryLabel", &TouchButtonLabels::secondaryLabel);
}

void TouchButtonLabels::LateUpdate() {
  const TouchControls* touch = controls.Get();
  const bool shown = touch && touch->Shown();
  const std::pair<Label*, TouchButton> labels[] = {{crouchLabel.Get(), TouchButton::Crouch},
                                                   {useLabel.Get(), TouchButton::Use},
                                                   {secondaryLabel.Get(), TouchButton::Secondary}};
  for (const auto& [label, button] : labels) {
    if (!label) continue;
    GameObject& object = label->Owner();
    // SetActive is called on a change only, not on every frame.
    if (object.ActiveSelf() != shown) object.SetActive(shown);
    if (!shown) continue;
    RectTransform* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) continue;
    // The rig lays its buttons out in window pixels; the label sits on the canvas.
    const Vector2 centre = canvas->WindowToCanvas(touch->Rig().ButtonCentre(button));
    // With both anchors in the parent's (0, 0) corner and the pivot in the middle,
    // anchoredPosition is the label's centre measured from that corner, whatever was authored.
    rect->anchorMin = rect->anchorMax = Vector2(0, 0);
    rect->pivot = Vector2(0.5f, 0.5f);
    rect->anchoredPosition = centre;
  }
}

}  // namespace diner
