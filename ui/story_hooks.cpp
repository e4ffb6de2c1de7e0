/*
 * Looks up the scene's controllers through their instance references anew on each call and
 * forwards to them, so a missing controller makes the two actions do nothing and the speed query
 * return the caller's fallback.
 */
#include "ui/story_hooks.h"

#include <string>

#include "customers/customers_controller.h"
#include "game/reaction_controller.h"
#include "story/dialog_controller.h"

namespace diner {

void RaiseReaction(std::string_view id) {
  if (ReactionController* reactions = ReactionController::instance.Get())
    reactions->InvokeReaction(std::string(id));
}

void SpawnFirstCustomer() {
  if (CustomersController* customers = CustomersController::instance.Get())
    customers->SpawnCustomer();
}

float LetterShowSpeed(float fallback) {
  const DialogController* dialogs = DialogController::instance.Get();
  return dialogs ? dialogs->letterShowSpeed : fallback;
}

}  // namespace diner
