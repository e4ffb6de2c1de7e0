// The calls the screens make into the story and the customers: raising a reaction, spawning
// the day's first customer, and the dialog's letter speed. A scene without the manager in
// question skips the call (a menu test room has no customers).
#pragma once

#include <string_view>

namespace diner {

// InvokeReaction of the scene's ReactionController.
void RaiseReaction(std::string_view id);
// SpawnCustomer of the scene's CustomersController.
void SpawnFirstCustomer();
// letterShowSpeed of the scene's DialogController, else `fallback` (seconds per letter).
float LetterShowSpeed(float fallback);

}  // namespace diner
