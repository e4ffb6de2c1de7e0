// A sphere-shaped collider.
#pragma once

#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace diner {

class SphereCollider final : public Collider {
  DINER_COMPONENT(SphereCollider)

 public:
  Vector3 center;       // local offset
  float radius = 0.5f;  // m, scaled by the largest axis of the world scale
};

}  // namespace diner
