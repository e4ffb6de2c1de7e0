/*
 * Counts and logs a ring, whether called directly or by the schedule.
 */
#include "app/core_timer.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(CoreTimer) {
  type.Base<Component>()
      .Field("delay", &CoreTimer::delay)
      .Field("message", &CoreTimer::message)
      .State("rings", &CoreTimer::rings_)
      .State("armed", &CoreTimer::IsArmed)
      .Operation("Arm", &CoreTimer::Arm)
      .Operation("Disarm", &CoreTimer::Disarm)
      .Operation("Ring", &CoreTimer::Ring);
}

// Arm names this method by string, so a rename must change both. A direct call leaves a pending
// ring scheduled.
void CoreTimer::Ring() {
  ++rings_;
  GetWorld().log.Info("<color=yellow>" + message + "</color>", this);
}

}  // namespace diner
