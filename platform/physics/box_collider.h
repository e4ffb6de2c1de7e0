// A box-shaped collider.
#pragma once

#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace diner {

class BoxCollider final : public Collider {
  DINER_COMPONENT(BoxCollider)

 public:
  Vector3 Center() const { return center; }  // local offset of the box centre
  void SetCenter(Vector3 c) { SetField(center, c); }
  Vector3 Size() const { return size; }  // full local size (m)
  void SetSize(Vector3 s) { SetField(size, s); }

 private:
  Vector3 center;
  Vector3 size = Vector3::One();
};

}  // namespace diner
