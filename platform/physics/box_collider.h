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

  Vector3 ClosestPoint(Vector3 point) const override;
  std::optional<Bounds> LocalBox() const override { return Bounds{center, size * 0.5f}; }

 private:
  Vector3 center;
  Vector3 size = Vector3::One();
};

}  // namespace diner
