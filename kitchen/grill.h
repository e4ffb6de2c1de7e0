// Grill: cooks every patty and sausage resting in its trigger by the step's time x grillSpeed,
// and silences the ones that leave.
#pragma once

#include "interaction/trigger_object.h"

namespace diner {

class Grill : public TriggerObject {
  DINER_COMPONENT(Grill)

 public:
  float grillSpeed = 2;  // cook units per second of contact

  void OnTriggerOrCollision(GrabObject& tempGrabObj) override;
  void OnTriggerExitEvent(GrabObject& tempGrabObj) override;
};

}  // namespace diner
