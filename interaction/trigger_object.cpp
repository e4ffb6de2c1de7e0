/*
 * Funnels physics contacts and the player's equip event into virtual hooks that stations override.
 * Contacts pass through Filter, which drops those made while canInteract is off and those of the
 * item in the player's hand; equip events skip it. Enter, stay and collision share one hook, so an
 * override meets the same item again and again and must tolerate that.
 */
#include "interaction/trigger_object.h"

#include "game/layers.h"
#include "interaction/grab_object.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "player/player_controller.h"

namespace diner {

DINER_REGISTER(TriggerObject) {
  type.Base<Interactable>().Field("isClickable", &TriggerObject::isClickable);
}

void TriggerObject::SecondStart() {
  Interactable::SecondStart();
  if (PlayerController* player = PlayerController::instance.Get()) {
    // Through the virtual so a station's override is the one that hears it.
    player->onGrabObjEquip.Subscribe(*this, [this](GrabObject& item) { OnGrabObjEquiped(item); });
  }
  if (!isClickable) Owner().SetLayer(kDefaultLayer);
}

GrabObject* TriggerObject::Filter(GameObject* object) const {
  if (!canInteract || !object) return nullptr;
  GrabObject* item = object->GetComponent<GrabObject>();
  if (!item) return nullptr;
  const PlayerController* player = PlayerController::instance.Get();
  // An item carried into the trigger is refused on entry; once let go inside, the next
  // OnTriggerStay brings it through.
  if (player && player->isCurrentGrabObject(item)) return nullptr;
  return item;
}

void TriggerObject::OnTriggerEnter(Collider& other) {
  if (GrabObject* item = Filter(&other.Owner())) OnTriggerOrCollision(*item);
}

void TriggerObject::OnTriggerStay(Collider& other) {
  if (GrabObject* item = Filter(&other.Owner())) OnTriggerOrCollision(*item);
}

void TriggerObject::OnTriggerExit(Collider& other) {
  GetWorld().log.Debug(other.Owner().Name(), &other.Owner());
  if (GrabObject* item = Filter(&other.Owner())) OnTriggerExitEvent(*item);
}

void TriggerObject::OnCollisionEnter(const Collision& collision) {
  Rigidbody* body = collision.rigidbody;
  // A hit on a child collider counts for the object holding the rigidbody, since Filter looks for
  // the GrabObject on that one object only.
  GameObject* other = body ? &body->Owner() : collision.gameObject;
  if (GrabObject* item = Filter(other)) OnTriggerOrCollision(*item);
}

}  // namespace diner
