/*
 * Runs authored calls in answer to reaction ids. SetupReactionObject subscribes to the
 * ReactionController's event, and ReactionInvokedWithId then hands the matching entries back to
 * that controller with their delays. The other operations are small steps such calls can use: they
 * pass work to the dialog, player and customer controllers, or switch an object on or off.
 */
#include "story/reaction_object.h"

#include "customers/customers_controller.h"
#include "game/reaction_controller.h"
#include "platform/core/struct_codec.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "story/dialog_controller.h"

namespace diner {

// Calls inside a copied customer are re-pointed to the copy with the rest of the entry.
template <>
struct StructFields<ReactionObject::ReactionEvent> {
  using S = ReactionObject::ReactionEvent;
  static constexpr const char* kWhat = "an entry {reactionID, delay, reactionEvent}";
  static inline const auto kMembers = std::make_tuple(
      StructMember("reactionID", &S::reactionID, true), StructMember("delay", &S::delay),
      StructMember("reactionEvent", &S::reactionEvent));
};

DINER_REGISTER(ReactionObject) {
  type.Base<Component>()
      .Field("allReactions", &ReactionObject::allReactions)
      .Operation("SetupReactionObject", &ReactionObject::SetupReactionObject)
      .Operation("ForceInvokeReactionWithID", &ReactionObject::ForceInvokeReactionWithID)
      .Operation("StartDialog", &ReactionObject::StartDialog)
      .Operation("FocusOnTransform", &ReactionObject::FocusOnTransform)
      .Operation("NextCustomer", &ReactionObject::NextCustomer)
      .Operation("NextCustomerReal", &ReactionObject::NextCustomerReal)
      .Operation("ShowObject", &ReactionObject::ShowObject)
      .Operation("HideObject", &ReactionObject::HideObject);
}

// Has to run before this object can answer reactions. If there is no controller yet, nothing is
// subscribed and it must be called again later.
void ReactionObject::SetupReactionObject() {
  ReactionController* controller = ReactionController::instance.Get();
  if (!controller) {
    GetWorld().log.Warning(Owner().Path() + ": no ReactionController to listen to", this);
    return;
  }
  controller->reactionEvent.Subscribe(
      *this, [this](const std::string& reactionId) { ReactionInvokedWithId(reactionId); });
}

// Ids must match exactly: an entry for "TurnOnLights" does not answer "TurnOnLights2". Entries
// that share an id are all handed over in list order, each with its own delay, so delays of 0 and
// 1.5 do not add up.
void ReactionObject::ReactionInvokedWithId(const std::string& reactionId) {
  ReactionController* controller = ReactionController::instance.Get();
  if (!controller) return;
  for (const ReactionEvent& entry : allReactions)
    if (entry.reactionID == reactionId)
      controller->InvokeAfterDelay(entry.reactionEvent, entry.delay);
}

// Raises the id generally and does not look through allReactions here, so it is not limited to
// this object's entries.
void ReactionObject::ForceInvokeReactionWithID(const std::string& reactionId) {
  RaiseReaction(reactionId);
}

// Plays from the first line, and the last argument makes the dialog consume the first press.
void ReactionObject::StartDialog(int index) {
  if (DialogController* dialogs = DialogController::instance.Get())
    dialogs->StartDialog(index, false, true);
}

void ReactionObject::FocusOnTransform(GameObject* target) {
  constexpr float kGlance = 0.15f;  // seconds
  PlayerController* player = PlayerController::instance.Get();
  // A missing player and a missing target end the same way: one warning, and the view is left
  // alone.
  if (!player || !target) {
    GetWorld().log.Warning(Owner().Path() + ": FocusOnTransform without a player or a point", this);
    return;
  }
  player->FocusAndRelease(target, kGlance);
}

// Asks for a forced spawn after the delay, while NextCustomerReal calls the flow's own
// NextCustomer. Without a CustomersController both do nothing and log nothing.
void ReactionObject::NextCustomer(float delay) {
  if (CustomersController* flow = CustomersController::instance.Get())
    flow->ForceSpawnNextCustomer(delay);
}

void ReactionObject::NextCustomerReal() {
  if (CustomersController* flow = CustomersController::instance.Get()) flow->NextCustomer();
}

void ReactionObject::ShowObject(GameObject* target) {
  SetObjectActive(target, true);
}

void ReactionObject::HideObject(GameObject* target) {
  SetObjectActive(target, false);
}

void ReactionObject::SetObjectActive(GameObject* target, bool active) {
  // A delayed call can arrive after its target has gone, so null is logged and skipped.
  if (!target) {
    GetWorld().log.Warning(Owner().Path() + ": the object to switch no longer exists; skipped",
                           this);
    return;
  }
  target->SetActive(active);
}

}  // namespace diner
