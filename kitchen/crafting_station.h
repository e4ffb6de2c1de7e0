// CraftingStation: the spot on the counter where burgers and hot dogs are built. It holds one
// bun and lays meat, cheddar and lettuce that touch it onto that bun when they fit.
#pragma once

#include "interaction/trigger_object.h"

namespace diner {

class Bun;

class CraftingStation : public TriggerObject {
  DINER_COMPONENT(CraftingStation)

 public:
  static constexpr float kBurgerMeatWeight = 35;  // bun blend shape 1 with a patty in it
  static constexpr float kToppingGrowth = 14;     // more for each topping on a burger bun
  static constexpr float kCheddarMelt = 62;       // the cheddar's own blend shape 0

  Ref<GameObject> bunPos;              // where the bun is held
  Ref<GrabObject> currentCraftingObj;  // the bun on the station; none when empty

  // Takes a bun when empty; otherwise lays a fitting topping on the bun it holds (checks in
  // the order cheddar, meat, lettuce). Called again every step an item rests here.
  void OnTriggerOrCollision(GrabObject& tempGrabObj) override;
  // Forgets the bun when the player picks it up.
  void OnGrabObjEquiped(GrabObject& tempGrabObj) override;

 private:
  void TakeBun(GrabObject& bun);
  void LayOn(GrabObject& item, Bun& bun);
};

}  // namespace diner
