#include "ui/ui_controller.h"

#include "platform/core/type_builder.h"
#include "platform/ui/label.h"

namespace diner {

DINER_REGISTER(UIController) {
  type.Base<Component>()
      .Field("interactableInfoText", &UIController::interactableInfoText)
      .Field("crosshairFill", &UIController::crosshairFill)
      .Field("crosshair", &UIController::crosshair)
      .Field("buttonsHint", &UIController::buttonsHint)
      .Field("useButton", &UIController::useButton)
      .Operation("SetInteractableInfoText", &UIController::SetInteractableInfoText)
      .Operation("SetInteractableInfoTextActive", &UIController::SetInteractableInfoTextActive)
      .Operation("ForceDisableInteractText", &UIController::ForceDisableInteractText)
      .Operation("SetCrosshair", &UIController::SetCrosshair)
      .Operation("SetCrosshairFill", &UIController::SetCrosshairFill);
}

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void UIController::SetInteractableInfoText(std::string text) {
  if (interactableInfoText) interactableInfoText->SetText(std::move(text));
}

void UIController::SetInteractableInfoTextActive(bool b) {
  // The fill is the overlay's record of whether the hover text is up.
  const bool shown = crosshairFill && crosshairFill->ActiveInHierarchy();
  if (b == shown) return;
  if (Label* label = interactableInfoText.Get()) {
    label->Owner().SetActive(b);
    if (!b) label->SetText("");
  }
  SetActive(crosshairFill, b);
}

void UIController::ForceDisableInteractText() {
  if (Label* label = interactableInfoText.Get()) {
    label->Owner().SetActive(false);
    label->SetText("");
  }
  SetActive(crosshairFill, false);
}

void UIController::SetCrosshair(bool b) {
  SetActive(crosshair, b);
}

void UIController::SetCrosshairFill(bool b) {
  SetActive(crosshairFill, b);
}

void UIController::SetButtonsHint(bool b, bool secondB) {
  SetActive(buttonsHint, b);
  SetActive(useButton, secondB);
}

}  // namespace diner
