/*
 * Ties the touch rig to a scene object's life: it shows only in touch mode, and disabling the
 * object releases the rig.
 */
#include "platform/input/touch_controls.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(TouchControls) {
  type.Base<Component>()
      .Field("opacity", &TouchControls::opacity)
      .State("shown", &TouchControls::Shown);
}

void TouchControls::OnDisable() {
  // Otherwise a stick or button held at that moment would stay set in the input.
  rig_.Release(GetWorld().input);
}

bool TouchControls::Shown() const {
  return IsActiveAndEnabled() && GetWorld().input.TouchMode();
}

TouchControls* TouchControls::Of(const World& world) {
  return world.FirstEnabled<TouchControls>();
}

}  // namespace diner
