// The interface manager: the in-play overlay of the crosshair, its filled variant that marks
// something usable under the view, the hover text, and the hint panel with the on-screen use
// button. Reached through `UIController::instance`.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/published_component.h"

namespace diner {

class Label;

class UIController : public PublishedComponent<UIController> {
  DINER_COMPONENT(UIController)

 public:
  //---- Overlay (authored) ----------------------------------------------------------------------
  Ref<Label> interactableInfoText;  // the hover text: name of the object under the view
  Ref<GameObject> crosshairFill;    // filled crosshair, up while the hover text is up
  Ref<GameObject> crosshair;        // the plain crosshair
  Ref<GameObject> buttonsHint;      // hint panel, shown while an item is in hand
  Ref<GameObject> useButton;        // on-screen use button, shown while a sauce bottle is in hand

  //---- Overlay operations (cheap; missing references are skipped) ----------------------------
  // Sets the hover text's content; its visibility is left alone.
  void SetInteractableInfoText(std::string text);
  // Shows or hides the hover text with the fill. Does nothing when the fill's state in the
  // scene already equals b; hiding also empties the text.
  void SetInteractableInfoTextActive(bool b);
  // Hides the hover text and the fill and empties the text, unconditionally.
  void ForceDisableInteractText();
  void SetCrosshair(bool b);
  void SetCrosshairFill(bool b);
  // The hint panel exactly when b, the use button exactly when secondB.
  void SetButtonsHint(bool b, bool secondB);
};

}  // namespace diner
