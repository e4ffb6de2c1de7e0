/*
 * Registers the Pixelation volume component and its controller, whose Update copies grid size and
 * colour precision into the profile's component every frame.
 */
#include "render/psx/pixelation_controller.h"

#include "platform/core/type_builder.h"
#include "render/psx/effect_controller.h"

namespace diner::PSX {

DINER_VOLUME_COMPONENT(Pixelation);

// Each Range applies to the field before it, so width and height carry 1 to 8192 and
// colorPrecision has none. Update itself checks no limits.
DINER_REGISTER(PixelationController) {
  type.Base<Component>()
      .Field("volumeProfile", &PixelationController::volumeProfile)
      .Field("isEnabled", &PixelationController::isEnabled)
      .Field("widthPixelation", &PixelationController::widthPixelation)
      .Range(1, 8192)
      .Field("heightPixelation", &PixelationController::heightPixelation)
      .Range(1, 8192)
      .Field("colorPrecision", &PixelationController::colorPrecision);
}

void PixelationController::Update() {
  Pixelation* p = ControlledComponent(isEnabled, volumeProfile, pixelation_);
  if (!p) return;
  p->widthPixelation.value = widthPixelation;
  p->heightPixelation.value = heightPixelation;
  p->colorPrecision.value = colorPrecision;
}

}  // namespace diner::PSX
