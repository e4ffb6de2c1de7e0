#include "kitchen/garbage_can.h"

#include "audio/audio_object.h"
#include "interaction/grab_object.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(GarbageCan) {
  type.Base<TriggerObject>().Field("trashAudioObject", &GarbageCan::trashAudioObject);
}

void GarbageCan::OnTriggerOrCollision(GrabObject& tempGrabObj) {
  TriggerObject::OnTriggerOrCollision(tempGrabObj);
  // An item touching the trigger and the walls in one step is still one item thrown away.
  if (tempGrabObj.Owner().IsDestroying()) return;
  if (AudioObject* sound = trashAudioObject.Get()) sound->PlayAudioOnThisObject();
  GetWorld().Destroy(&tempGrabObj.Owner());
}

}  // namespace diner
