// TriggerObject: a station that reacts to loose grab objects entering its trigger or hitting
// it, and hears when the player takes any item into the hand.
#pragma once

#include "interaction/interactable.h"

namespace diner {

class GrabObject;

class TriggerObject : public Interactable {
  DINER_COMPONENT(TriggerObject)

 public:
  bool isClickable = false;  // false: moved to layer 0 at start, never outlined or pressed

  //---- Hooks for subclasses (empty here) ---------------------------------------------------------
  // A loose grab object entered the trigger, stays in it (every physics step) or hit us.
  virtual void OnTriggerOrCollision(GrabObject& /*tempGrabObj*/) {}
  virtual void OnTrigger(GrabObject& /*tempGrabObj*/) {}  // never called here
  // A loose grab object left the trigger.
  virtual void OnTriggerExitEvent(GrabObject& /*tempGrabObj*/) {}
  virtual void OnCollision(GrabObject& /*tempGrabObj*/) {}  // never called here
  // The player has just taken this item into the hand (any item, anywhere; canInteract aside).
  virtual void OnGrabObjEquiped(GrabObject& /*tempGrabObj*/) {}
  virtual void OnTriggerUpdate() {}  // never called here

  // Subscribes to the player's equip event, then drops to layer 0 unless clickable.
  void SecondStart() override;

  //---- Contacts: filtered (canInteract, a loose grab object not in hand) into the hooks ----------
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  // The grab object on `object` if the contact counts, else null.
  GrabObject* Filter(GameObject* object) const;
};

}  // namespace diner
