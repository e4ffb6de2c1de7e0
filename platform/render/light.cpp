/*
 * Registers the light's fields and computes how its strength fades with distance.
 */
#include "platform/render/light.h"

#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(Light) {
  type.Base<Component>()
      .Field("lightType", &Light::lightType)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .State("lit", &Light::IsLit);
}

float Light::Attenuation(float distance) const {
  if (lightType == LightType::Directional) return 1;
  // Returning here for a zero range keeps the division below valid.
  if (range <= 0 || distance >= range) return 0;
  // Smooth fall-off that reaches zero exactly at the range.
  const float t = 1 - distance / range;
  // With range 10, distance 5 gives 0.5 squared, 0.25.
  return t * t;
}

}  // namespace diner
