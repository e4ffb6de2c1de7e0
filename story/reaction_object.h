// ReactionObject: an authored list of "when this reaction id is raised, after this delay, run
// these calls". Subscribes to the ReactionController when told to (the controller does it for
// the objects under its holder; a customer for its own). Also offers the story's actions to
// authored events: dialogs, a glance at a point, and the customer flow.
#pragma once

#include <string>
#include <vector>

#include "game/reaction_controller.h"
#include "platform/core/authored_event.h"
#include "platform/core/component.h"

namespace diner {

class ReactionObject : public Component, public ReactionListener {
  DINER_COMPONENT(ReactionObject)

 public:
  // One authored entry.
  struct ReactionEvent {
    std::string reactionID;       // the id answered to
    float delay = 0;              // scaled seconds between hearing the id and the calls
    AuthoredEvent reactionEvent;  // the calls, in order
  };

  //---- Authored ----------------------------------------------------------------------------------
  std::vector<ReactionEvent> allReactions;

  // Adds one more subscription to the controller's event; each call adds another.
  void SetupReactionObject() override;
  // Starts the delayed calls of every entry whose id equals reactionId, in list order.
  void ReactionInvokedWithId(const std::string& reactionId);

  //---- Actions for authored events ---------------------------------------------------------------
  // Raises the id through the controller (this object hears it too).
  void ForceInvokeReactionWithID(const std::string& reactionId);
  // The dialog at `index`, with the first press consumed.
  void StartDialog(int index);
  // Turns the view onto the point over 0.15 s while the player is blocked, then frees it.
  void FocusOnTransform(GameObject* target);
  // Schedules the customer at the day's current place after `delay` seconds.
  void NextCustomer(float delay);
  // Counts the current customer done: the next is scheduled or the day ends.
  void NextCustomerReal();
  // Switch an object on or off (its own active flag); a missing target is logged.
  void ShowObject(GameObject* target);
  void HideObject(GameObject* target);

 private:
  void SetObjectActive(GameObject* target, bool active);
};

}  // namespace diner
