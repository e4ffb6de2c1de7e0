// TrashCan: a silent bin. Every loose item that touches it is gone; never the item in hand.
#pragma once

#include "interaction/trigger_object.h"

namespace diner {

class TrashCan : public TriggerObject {
  DINER_COMPONENT(TrashCan)

 public:
  void OnTriggerOrCollision(GrabObject& tempGrabObj) override;
};

}  // namespace diner
