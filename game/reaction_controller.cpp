/*
 * Passes raised ids to the subscribed listeners, counts them per id, and runs delayed actions as
 * routines on this component. Start has to subscribe the listeners under the holder before they
 * can hear an id.
 */
#include "game/reaction_controller.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(ReactionController) {
  type.Base<Component>()
      .Field("reactionObjectHolder", &ReactionController::reactionObjectHolder)
      .Required({"reactionObjectHolder"})
      .State("pendingActions", &ReactionController::PendingActions)
      .Operation("InvokeReaction", &ReactionController::InvokeReaction);
}

void ReactionController::Start() {
  GameObject* holder = reactionObjectHolder.Get();
  if (!holder) return;
  for (ReactionListener* object : holder->GetComponentsInChildren<ReactionListener>(true))
    object->SetupReactionObject();
}

void RaiseReaction(std::string_view reactionId) {
  if (ReactionController* reactions = ReactionController::instance.Get())
    reactions->InvokeReaction(std::string(reactionId));
}

void ReactionController::InvokeReaction(const std::string& reactionId) {
  GetWorld().log.Info("<color=green>Reaction with id = " + reactionId + " invoked!</color>");
  // Counted before the listeners run, so one that asks RaisedCount already sees this raise.
  ++raisedCounts_[reactionId];
  reactionEvent.Invoke(reactionId);
}

int ReactionController::RaisedCount(const std::string& reactionId) const {
  // Uses find because operator[] would insert an entry and cannot be called on a const map.
  const auto it = raisedCounts_.find(reactionId);
  return it == raisedCounts_.end() ? 0 : it->second;
}

void ReactionController::InvokeAfterDelay(const AuthoredEvent& actions, float delay) {
  StartRoutine(DelayedActions(actions, delay));
}

// Takes actions by value: the routine outlives the call, and the caller's reference may be gone
// after the wait.
Routine ReactionController::DelayedActions(AuthoredEvent actions, float delay) {
  ++pending_;
  co_await Wait(delay);
  // Lowered before the actions run, so they do not count themselves as pending.
  --pending_;
  actions.Invoke(GetWorld().log);
}

}  // namespace diner
