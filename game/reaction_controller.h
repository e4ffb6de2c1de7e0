// ReactionController: the game's event bus for story beats. Anything raises a reaction id (a
// short string) here; every subscribed ReactionObject hears it and runs the authored actions
// bound to it after their delays. The delayed actions wait on this component, so they still
// run when the object that heard the id is gone. One per scene.
//
// Game code raises a reaction with RaiseReaction("ClockClicked"), from any folder.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/authored_event.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/published_component.h"
#include "platform/core/routine.h"

namespace diner {

// InvokeReaction of the scene's ReactionController; a scene without one (a menu test room)
// skips it. The one way game code raises a reaction id.
void RaiseReaction(std::string_view reactionId);

// What the controller subscribes at its start: the story's ReactionObject
// (story/reaction_object.h), which lives above this folder.
class ReactionListener {
 public:
  virtual void SetupReactionObject() = 0;

 protected:
  ~ReactionListener() = default;
};

class ReactionController : public PublishedComponent<ReactionController> {
  DINER_COMPONENT(ReactionController)

 public:
  // Carries the reaction id; the listeners are the subscribed reaction objects.
  using ReactionEvent = Event<const std::string&>;

  //---- Authored ----------------------------------------------------------------------------------
  Ref<GameObject> reactionObjectHolder;  // reaction objects under it subscribe at start

  ReactionEvent reactionEvent;

  // Subscribes every ReactionListener under the holder, inactive ones included.
  void Start() override;

  // Logs the id and raises it; listeners run at once in subscription order. Exact,
  // case-sensitive ids.
  void InvokeReaction(const std::string& reactionId);
  // Runs `actions` after `delay` scaled seconds (never inside this call, even for 0).
  void InvokeAfterDelay(const AuthoredEvent& actions, float delay);

  // How many times `reactionId` was raised since this controller woke (automation waits on it).
  int RaisedCount(const std::string& reactionId) const;
  // Delayed entries still waiting.
  int PendingActions() const { return pending_; }

 private:
  Routine DelayedActions(AuthoredEvent actions, float delay);

  std::unordered_map<std::string, int> raisedCounts_;
  int pending_ = 0;
};

}  // namespace diner
