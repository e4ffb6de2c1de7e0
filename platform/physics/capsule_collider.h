// A capsule-shaped collider: a cylinder with two half-sphere caps.
#pragma once

#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace diner {

class CapsuleCollider final : public Collider {
  DINER_COMPONENT(CapsuleCollider)

 public:
  Vector3 Center() const { return center; }  // local offset
  void SetCenter(Vector3 c) { SetField(center, c); }
  float Radius() const { return radius; }  // m
  void SetRadius(float r) { SetField(radius, r); }
  // End to end, caps included (m); never less than 2 × radius.
  float Height() const { return height; }
  void SetHeight(float h) { SetField(height, h); }
  int Direction() const { return direction; }  // the long axis: 0 X, 1 Y, 2 Z

  std::optional<Bounds> LocalBox() const override;

 private:
  Vector3 center;
  float radius = 0.5f;
  float height = 2;
  int direction = 1;
};

}  // namespace diner
