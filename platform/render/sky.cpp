/*
 * Registers the sky's two authored fields and finds the scene's sky among the world's enabled
 * components.
 */
#include "platform/render/sky.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(Sky) {
  type.Base<Component>()
      .Field("material", &Sky::material)
      .Field("ambientColor", &Sky::ambientColor);
}

Sky* Sky::Of(const World& world) {
  return world.FirstEnabled<Sky>();
}

}  // namespace diner
