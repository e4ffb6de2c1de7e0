/*
 * Destroys the game object that owns the grab component handed over by the trigger, not the
 * component alone.
 */
#include "kitchen/trash_can.h"

#include "interaction/grab_object.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(TrashCan) {
  type.Base<TriggerObject>();
}

void TrashCan::OnTriggerOrCollision(GrabObject& tempGrabObj) {
  GetWorld().Destroy(&tempGrabObj.Owner());
}

}  // namespace diner
