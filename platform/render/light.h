// Lights: point and directional, lighting vertices in the retro style. A light lights while
// its component is enabled and its object active (the story cuts the power by switching
// them off). Each object is lit by every directional light and the point lights with the most
// influence on it, as many as the lit shader has slots for.
#pragma once

#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"

namespace diner {

class World;

enum class LightType { Directional, Point };
DINER_ENUM_NAMES(LightType, "Directional", "Point");

class Light : public Component {
  DINER_COMPONENT(Light)
 public:
  LightType lightType = LightType::Point;  // "type" is the scene key of the component itself
  Color color = Color::White();
  float intensity = 1;  // multiplier of color
  float range = 10;     // metres, point lights only: no light beyond it

  // Lighting now: enabled and active.
  bool IsLit() const { return IsActiveAndEnabled(); }
  // The light's contribution factor at `distance` (1 at the light, 0 at range and beyond).
  float Attenuation(float distance) const;
};

}  // namespace diner
