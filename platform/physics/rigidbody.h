// A body moved by the physics simulation. The colliders on its object and on children without
// a body of their own form one compound shape, which collides and answers queries with the
// layer of the body's own object. Fields may be set at any time: the body picks them up
// before the next step or query that touches it.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"

namespace diner {

namespace detail {
struct BodyActor;
}

// How AddForce and AddTorque treat their vector.
enum class ForceMode {
  Force,           // newtons, spread over the next step (mass matters)
  Impulse,         // newton-seconds, applied at once (mass matters)
  VelocityChange,  // m/s added at once (mass ignored)
  Acceleration,    // m/s² over the next step (mass ignored)
};

// Axes a body may not move along or turn about (world axes). A bit mask.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
DINER_FLAG_NAMES(RigidbodyConstraints, {RigidbodyConstraints::None, "None"},
                 {RigidbodyConstraints::FreezePositionX, "FreezePositionX"},
                 {RigidbodyConstraints::FreezePositionY, "FreezePositionY"},
                 {RigidbodyConstraints::FreezePositionZ, "FreezePositionZ"},
                 {RigidbodyConstraints::FreezeRotationX, "FreezeRotationX"},
                 {RigidbodyConstraints::FreezeRotationY, "FreezeRotationY"},
                 {RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ"},
                 {RigidbodyConstraints::FreezePosition, "FreezePosition"},
                 {RigidbodyConstraints::FreezeRotation, "FreezeRotation"},
                 {RigidbodyConstraints::FreezeAll, "FreezeAll"});
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints bits) {
  return (static_cast<int>(set) & static_cast<int>(bits)) != 0;
}

enum class CollisionDetectionMode {
  Discrete,    // cheap; fast small bodies may pass through thin walls
  Continuous,  // swept each step, for thrown items
};
DINER_ENUM_NAMES(CollisionDetectionMode, "Discrete", "Continuous");

class Rigidbody final : public Component {
  DINER_COMPONENT(Rigidbody)

 public:
  ~Rigidbody() override;

  //---- Authored ----------------------------------------------------------------------------------
  // Behind setters so the simulation sees a change by one counter (FieldsVersion).
  float Mass() const { return mass; }
  void SetMass(float kg) { SetField(mass, kg); }
  float Drag() const { return drag; }
  void SetDrag(float perSecond) { SetField(drag, perSecond); }
  float AngularDrag() const { return angularDrag; }
  void SetAngularDrag(float perSecond) { SetField(angularDrag, perSecond); }
  bool UseGravity() const { return useGravity; }
  void SetUseGravity(bool on) { SetField(useGravity, on); }
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool on) { SetField(isKinematic, on); }
  RigidbodyConstraints Constraints() const { return constraints; }
  void SetConstraints(RigidbodyConstraints c) { SetField(constraints, c); }
  bool Interpolation() const { return interpolation; }
  void SetInterpolation(bool on) { SetField(interpolation, on); }
  CollisionDetectionMode CollisionDetection() const { return collisionDetectionMode; }
  void SetCollisionDetection(CollisionDetectionMode m) { SetField(collisionDetectionMode, m); }

  //---- Motion ------------------------------------------------------------------------------------
  // World velocity of the centre of mass (m/s). Zero while the body is not in the world.
  Vector3 Velocity() const;
  // Sets it at once and wakes the body; frozen axes stay still; ignored while kinematic.
  void SetVelocity(Vector3 v);
  // World angular velocity (radians per second about each axis).
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 w);
  // World position of the centre of mass.
  Vector3 WorldCenterOfMass() const;

  //---- Forces ------------------------------------------------------------------------------------
  // Ignored while kinematic or not in the world. Wake the body.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // A push away from `centre` (lowered by `upwardsModifier`, which lifts bodies) of `force`
  // fading to zero at `radius`; radius 0 gives full strength at any distance. No effect on a
  // body farther than a non-zero radius.
  void AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  // Moves a body to a pose at once (no sweep), as if code set its transform.
  void MovePosition(Vector3 position);

  //---- Sleeping ----------------------------------------------------------------------------------
  // Bodies that rest for a while fall asleep and cost next to nothing until touched.
  void Sleep();
  bool IsSleeping() const;
  void WakeUp();

  //---- Life cycle --------------------------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

 private:
  float mass = 1;             // kg; values below 1e-4 are treated as 1e-4
  float drag = 0;             // linear damping per second (0: none)
  float angularDrag = 0.05f;  // angular damping per second
  bool useGravity = true;
  bool isKinematic = false;  // moved only by its transform; pushes dynamic bodies
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  bool interpolation = false;  // draw between steps: the transform is eased each frame
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

  friend struct detail::BodyActor;
  friend class PhysicsWorld;
  detail::BodyActor* Actor() const;  // builds the body when it is due; null outside the world
  detail::BodyActor* actor_ = nullptr;
};

}  // namespace diner
