#include "kitchen/grill.h"

#include "game/item_kinds.h"
#include "kitchen/burger.h"
#include "kitchen/hotdog.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(Grill) {
  type.Base<TriggerObject>().Field("grillSpeed", &Grill::grillSpeed);
}

namespace {
// The grill goes by id alone: a sausage must carry a Hotdog, a patty a Burger.
Meat* CookablePiece(const GrabObject& item) {
  if (item.grabObjectID == item_id::kSausage) return item.Owner().GetComponent<Hotdog>();
  if (item.grabObjectID == item_id::kPatty) return item.Owner().GetComponent<Burger>();
  return nullptr;
}
}  // namespace

void Grill::OnTriggerOrCollision(GrabObject& tempGrabObj) {
  TriggerObject::OnTriggerOrCollision(tempGrabObj);
  // Inside a physics step the frame time is the fixed step.
  if (Meat* piece = CookablePiece(tempGrabObj))
    piece->AddCookValue(GetWorld().time.deltaTime * grillSpeed);
}

void Grill::OnTriggerExitEvent(GrabObject& tempGrabObj) {
  TriggerObject::OnTriggerExitEvent(tempGrabObj);
  if (Meat* piece = CookablePiece(tempGrabObj)) piece->StopSizzle();
}

}  // namespace diner
