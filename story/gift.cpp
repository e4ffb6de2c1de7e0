#include "story/gift.h"

#include "game/reaction_controller.h"
#include "platform/core/type_builder.h"
#include "ui/ui_controller.h"

namespace diner {

// The scheduled call reaches EndCredit by name, so it is registered though private.
DINER_REGISTER(Gift) {
  type.Base<Interactable>().Operation("EndCredit", &Gift::EndCredit);
}

void Gift::PressVirtual() {
  canInteract = false;
  RaiseReaction("GiftBomb");
  Invoke("EndCredit", kCreditDelay);
}

void Gift::EndCredit() {
  RaiseReaction("EndCredit");
  if (UIController* ui = UIController::instance.Get()) ui->EndCredit();
}

}  // namespace diner
