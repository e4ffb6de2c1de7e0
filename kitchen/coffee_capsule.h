// CoffeeCapsule: the capsule slot of a coffee machine. A capsule (id 6) dropped in loads the
// machine and is used up; a machine already loaded leaves a second capsule where it is.
#pragma once

#include "interaction/trigger_object.h"

namespace diner {

class CoffeeStation;

class CoffeeCapsule : public TriggerObject {
  DINER_COMPONENT(CoffeeCapsule)

 public:
  Ref<CoffeeStation> coffeeStation;  // the machine the slot belongs to
  Ref<GameObject> capsuleParent;     // not read by the slot

  void OnTriggerOrCollision(GrabObject& tempGrabObj) override;
};

}  // namespace diner
