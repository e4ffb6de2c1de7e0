// A capsule-shaped collider: a cylinder with two half-sphere caps.
#pragma once

#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace diner {

class CapsuleCollider final : public Collider {
  DINER_COMPONENT(CapsuleCollider)

 public:
  Vector3 center;       // local offset
  float radius = 0.5f;  // m
  float height = 2;     // end to end, caps included (m); never less than 2 × radius
  int direction = 1;    // the long axis: 0 X, 1 Y, 2 Z
};

}  // namespace diner
