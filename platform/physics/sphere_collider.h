// A sphere-shaped collider.
#pragma once

#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace diner {

class SphereCollider final : public Collider {
  DINER_COMPONENT(SphereCollider)

 public:
  Vector3 Center() const { return center; }  // local offset
  void SetCenter(Vector3 c) { SetField(center, c); }
  float Radius() const { return radius; }  // m, scaled by the largest axis of the world scale
  void SetRadius(float r) { SetField(radius, r); }

  Vector3 ClosestPoint(Vector3 point) const override;
  // A cube around the ball: a blocky stand-in is enough for what is baked from it.
  std::optional<Bounds> LocalBox() const override;

 private:
  Vector3 center;
  float radius = 0.5f;
};

}  // namespace diner
