// The physics service: mirrors bodies and colliders of the scene into the simulation, steps it
// once per fixed step, delivers contact callbacks and answers ray and overlap queries.
//
// clang-format off
//   PhysicsWorld& physics = PhysicsWorld::Of(GetWorld());
//   if (RaycastHit hit = physics.Raycast(origin, dir, 2.4f, interactableMask, QueryTriggers::Ignore))
//     Use(hit.collider->Owner());
// clang-format on
//
// Queries see the world as of the last step plus colliders added or removed since; transforms
// moved by code since the last step are picked up at the next step (or by SyncTransforms()).
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/core/layer_mask.h"
#include "platform/core/math.h"
#include "platform/core/service.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/raycast_hit.h"

namespace diner {

class World;
class Collider;
class Rigidbody;
class CharacterController;

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

class PhysicsWorld final : public Service {
 public:
  PhysicsWorld(World& world, PhysicsSettings settings);
  ~PhysicsWorld() override;

  // The world's physics service; installs one with default settings when the engine did not.
  static PhysicsWorld& Of(World& world);

  //---- Queries -----------------------------------------------------------------------------------
  // First hit along the ray within maxDistance (direction need not be unit; a zero direction
  // hits nothing). A ray starting inside a collider does not hit that collider. O(log n).
  RaycastHit Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                     LayerMask mask = kDefaultRaycastLayers,
                     QueryTriggers triggers = QueryTriggers::Collide);
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                     float maxDistance = kInfinity,
                                     LayerMask mask = kDefaultRaycastLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide);
  // Colliders overlapping a box (centre, half extents, rotation), in a stable order.
  std::vector<Collider*> OverlapBox(Vector3 centre, Vector3 halfExtents,
                                    Quaternion rotation = Quaternion::Identity(),
                                    LayerMask mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Collide);
  std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
  // Whether anything overlaps the box; cheaper than OverlapBox.
  bool CheckBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation = Quaternion::Identity(),
                LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  bool CheckSphere(Vector3 centre, float radius, LayerMask mask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Collide);

  //---- Settings ----------------------------------------------------------------------------------
  const PhysicsSettings& Settings() const { return settings_; }
  bool LayersCollide(int a, int b) const { return settings_.matrix.Collide(a, b); }
  // Changes the matrix at run time; pairs already touching separate at the next step.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  Vector3 Gravity() const { return settings_.gravity; }
  void SetGravity(Vector3 g);

  //---- Bookkeeping -------------------------------------------------------------------------------
  // Pushes transforms moved by code into the simulation now instead of at the next step.
  void SyncTransforms();
  // Counts for tests and benchmarks.
  int BodyCount() const;
  int AwakeBodyCount() const;
  // What may have moved since the step before last: the bodies awake during the last step,
  // those woken since and those added since. Sleeping bodies lie where they lay; one that code
  // moved while asleep is woken, and so listed, by the next step. Costs what the awake bodies
  // cost; valid until the next call or a body is added or removed.
  const std::vector<Rigidbody*>& MovedBodies();
  int ColliderCount() const;

  //---- Service hooks -----------------------------------------------------------------------------
  void OnPhysicsStep(float dt) override;  // one step, then its contact callbacks
  void OnRenderPhase() override;          // eases interpolated bodies between steps

  //---- Used by the physics components ------------------------------------------------------------
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  struct Impl;
  Impl& Internal() { return *impl_; }

 private:
  World& world_;
  PhysicsSettings settings_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace diner
