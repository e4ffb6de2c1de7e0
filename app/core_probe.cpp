/*
 * Counts life-cycle callbacks and samples the input on each Update, and publishes the results as
 * named state. The counters only grow, while the held flag and the axes are overwritten and show
 * the latest Update alone.
 */
#include "app/core_probe.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(CoreProbe) {
  type.Base<Component>()
      .Field("watchKey", &CoreProbe::watchKey)
      .State("awakes", &CoreProbe::awakes_)
      .State("enables", &CoreProbe::enables_)
      .State("disables", &CoreProbe::disables_)
      .State("starts", &CoreProbe::starts_)
      .State("updates", &CoreProbe::updates_)
      .State("fixedSteps", &CoreProbe::fixedSteps_)
      .State("keyPresses", &CoreProbe::keyPresses_)
      .State("keyReleases", &CoreProbe::keyReleases_)
      .State("keyHeld", &CoreProbe::keyHeld_)
      .State("clicks", &CoreProbe::clicks_)
      .State("horizontal", &CoreProbe::horizontal_)
      .State("lookX", &CoreProbe::lookX_);
}

void CoreProbe::Update() {
  ++updates_;
  const Input& input = GetWorld().input;
  // Resolved from the name on every Update, so a changed watchKey takes effect at the next one.
  const Key key = KeyFromName(watchKey);
  if (input.GetKeyDown(key)) ++keyPresses_;
  if (input.GetKeyUp(key)) ++keyReleases_;
  keyHeld_ = input.GetKey(key);
  if (input.GetMouseButtonDown(0)) ++clicks_;
  horizontal_ = input.GetAxis("Horizontal");
  lookX_ = input.GetAxis("Mouse X");
}

}  // namespace diner
