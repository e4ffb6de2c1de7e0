/*
 * Turns contact with a capsule item into a loaded coffee machine; the loaded state lives in the
 * station, which is asked first and then set.
 */
#include "kitchen/coffee_capsule.h"

#include "audio/audio_controller.h"
#include "game/item_kinds.h"
#include "interaction/grab_object.h"
#include "kitchen/coffee_station.h"
#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(CoffeeCapsule) {
  type.Base<TriggerObject>()
      .Field("coffeeStation", &CoffeeCapsule::coffeeStation)
      .Field("capsuleParent", &CoffeeCapsule::capsuleParent);
}

void CoffeeCapsule::OnTriggerOrCollision(GrabObject& tempGrabObj) {
  TriggerObject::OnTriggerOrCollision(tempGrabObj);
  CoffeeStation* station = coffeeStation.Get();
  if (!station || tempGrabObj.grabObjectID != item_id::kCapsule ||
      station->alreadyHasCoffeeCapsule())
    return;
  // Loading comes first: from here on the station reports a capsule, so another contact by the
  // same item is turned away.
  station->SetCoffeeCapsule(true);
  if (AudioController* audio = AudioController::instance.Get())
    audio->SpawnCombineSoundAtPos(Owner().Position());
  GetWorld().Destroy(&tempGrabObj.Owner());
}

}  // namespace diner
