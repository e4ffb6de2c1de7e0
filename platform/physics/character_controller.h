// A capsule moved by code rather than by the simulation: Move slides it along what it touches,
// climbs small steps and keeps it off slopes steeper than the limit. Bodies collide with it as
// with a kinematic body; it does not push them. The capsule is upright (along the object's Y).
#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace diner {

// What the last Move touched. A bit mask.
enum class CollisionFlags : int {
  None = 0,
  Sides = 1,
  Above = 2,
  Below = 4,
};
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasAny(CollisionFlags set, CollisionFlags bits) {
  return (static_cast<int>(set) & static_cast<int>(bits)) != 0;
}

class CharacterController final : public Collider {
  DINER_COMPONENT(CharacterController)

 public:
  //---- Authored (all changeable at run time, e.g. height and center for crouching) ---------------
  // The capsule, behind setters so the physics world sees a change by FieldsVersion.
  float Height() const { return height; }  // end to end, caps included (m); ≥ 2 × radius in effect
  void SetHeight(float h) { SetField(height, h); }
  float Radius() const { return radius; }  // m
  void SetRadius(float r) { SetField(radius, r); }
  Vector3 Center() const { return center; }  // local offset of the capsule's centre
  void SetCenter(Vector3 c) { SetField(center, c); }
  // Read by each Move, never mirrored.
  float skinWidth = 0.08f;  // contact gap kept around the capsule (m); keep it near 10 % of radius
  float stepOffset = 0.3f;  // highest step climbed without jumping (m)
  float slopeLimit = 45;    // steepest walkable slope (degrees)

  // Moves by `delta` (world metres) with collide-and-slide against every collider the layer
  // collision matrix lets this object's layer touch (triggers excluded). A few convex sweeps;
  // no tunnelling at any speed. Writes the object's position. A grounded capsule that made no
  // way last time, asked to go nowhere but down with nothing near it moved, sweeps nothing.
  CollisionFlags Move(Vector3 delta);
  // The capsule touched walkable ground during the last Move.
  bool IsGrounded() const { return HasAny(flags_, CollisionFlags::Below); }
  CollisionFlags Flags() const { return flags_; }
  // Displacement actually made by the last Move over the frame time (m/s).
  Vector3 Velocity() const { return velocity_; }

 private:
  float height = 2;
  float radius = 0.5f;
  Vector3 center;
  // Whether the last Move's answer stands for `delta`, if nothing near has moved since.
  bool MayRest(Vector3 delta) const;

  CollisionFlags flags_ = CollisionFlags::None;
  Vector3 velocity_;
  bool resting_ = false;       // the last Move made no way
  Vector3 restPosition_;       // where it left the object
  uint64_t surroundings_ = 0;  // what was near after the last Move (a fingerprint)
};

}  // namespace diner
