// GarbageCan: a bin with a lid that clatters. Every loose item that falls in or touches it is
// thrown away, orders and tools included; the item in the player's hand never is.
#pragma once

#include "interaction/trigger_object.h"

namespace diner {

class AudioObject;

class GarbageCan : public TriggerObject {
  DINER_COMPONENT(GarbageCan)

 public:
  Ref<AudioObject> trashAudioObject;  // played for every item thrown away; may be none

  void OnTriggerOrCollision(GrabObject& tempGrabObj) override;
};

}  // namespace diner
