/*
 * Registers the Fog volume component and its controller, and each frame copies the controller's
 * values into the profile's Fog, which the volume stack blends for the pass.
 */
#include "render/psx/fog_controller.h"

#include "platform/core/type_builder.h"
#include "render/psx/effect_controller.h"

namespace diner::PSX {

DINER_VOLUME_COMPONENT(Fog);

DINER_REGISTER(FogController) {
  type.Base<Component>()
      .Field("volumeProfile", &FogController::volumeProfile)
      .Field("isEnabled", &FogController::isEnabled)
      .Field("fogDensity", &FogController::fogDensity)
      .Field("fogDistance", &FogController::fogDistance)
      .Field("fogNear", &FogController::fogNear)
      .Field("fogFar", &FogController::fogFar)
      .Field("fogAltScale", &FogController::fogAltScale)
      .Field("fogThinning", &FogController::fogThinning)
      .Field("noiseScale", &FogController::noiseScale)
      .Field("noiseStrength", &FogController::noiseStrength)
      .Field("fogColor", &FogController::fogColor);
}

void FogController::Update() {
  // The component is cached in fog_ after the first successful lookup; a null result skips the
  // frame and leaves the profile as it is.
  Fog* f = ControlledComponent(isEnabled, volumeProfile, fog_);
  if (!f) return;
  // Values are copied unclamped; FogPass limits the numeric ones when it sets the material.
  f->fogDensity.value = fogDensity;
  f->fogDistance.value = fogDistance;
  f->fogNear.value = fogNear;
  f->fogFar.value = fogFar;
  f->fogAltScale.value = fogAltScale;
  f->fogThinning.value = fogThinning;
  f->noiseScale.value = noiseScale;
  f->noiseStrength.value = noiseStrength;
  f->fogColor.value = fogColor;
}

}  // namespace diner::PSX
