/*
 * Registers the Dithering volume component and its controller, whose Update writes the authored
 * values into the profile's component, from where the volume stack blends them for the pass.
 */
#include "render/psx/dithering_controller.h"

#include "platform/core/type_builder.h"
#include "render/psx/effect_controller.h"

namespace diner::PSX {

DINER_VOLUME_COMPONENT(Dithering);

DINER_REGISTER(DitheringController) {
  type.Base<Component>()
      .Field("volumeProfile", &DitheringController::volumeProfile)
      .Field("isEnabled", &DitheringController::isEnabled)
      .Field("patternIndex", &DitheringController::patternIndex)
      .Field("ditherThreshold", &DitheringController::ditherThreshold)
      .Field("ditherStrength", &DitheringController::ditherStrength)
      .Field("ditherScale", &DitheringController::ditherScale);
}

void DitheringController::Update() {
  // Null covers a switched-off controller, a missing profile and a profile without Dithering;
  // nothing is written then.
  Dithering* d = ControlledComponent(isEnabled, volumeProfile, dithering_);
  if (!d) return;
  d->patternIndex.value = patternIndex;
  d->ditherThreshold.value = ditherThreshold;
  d->ditherStrength.value = ditherStrength;
  d->ditherScale.value = ditherScale;
}

}  // namespace diner::PSX
