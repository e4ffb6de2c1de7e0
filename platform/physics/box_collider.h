// A box-shaped collider.
#pragma once

#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace diner {

class BoxCollider final : public Collider {
  DINER_COMPONENT(BoxCollider)

 public:
  Vector3 center;                 // local offset of the box centre
  Vector3 size = Vector3::One();  // full local size (m)
};

}  // namespace diner
