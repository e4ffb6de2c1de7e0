// A walker on the nav-mesh: given a destination it finds a path and, every frame, moves its
// object along it (accelerating, braking at the end), keeps it on the mesh and turns it toward
// its motion. It comes to rest within stoppingDistance of the destination's nearest point on
// the mesh.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/nav/nav_world.h"

namespace diner {

class NavMeshAgent final : public Component {
  DINER_COMPONENT(NavMeshAgent)

 public:
  //---- Authored ----------------------------------------------------------------------------------
  float speed = 3.5f;          // top speed (m/s)
  float angularSpeed = 120;    // turn rate toward the motion (degrees per second)
  float acceleration = 8;      // m/s²; also the braking rate near the end
  float stoppingDistance = 0;  // stop this close to the destination (m)
  bool isStopped = false;      // holds the agent where it is, keeping its path
  bool updateRotation = true;  // turn the object toward its motion

  // Finds a path from where the agent stands to the nav-mesh point nearest `target`. False
  // (and no path) when there is no nav-mesh or neither point is near it. Cost: one A* search.
  bool SetDestination(Vector3 target);
  // SetDestination with the object's position (for authored events and scripts).
  bool GoTo(GameObject* target) { return target && SetDestination(target->Position()); }
  // Drops the path; the agent brakes to a stop.
  void ResetPath();
  // Places the agent on the mesh at `position` at once, dropping its path.
  bool Warp(Vector3 position);

  bool HasPath() const { return hasPath_; }
  // Paths are found at once, so this is always false; kept for callers that wait on it.
  bool PathPending() const { return false; }
  // The nav-mesh point walked to (nearest the requested target).
  Vector3 Destination() const { return destination_; }
  // From where the agent stands to the target last requested, in metres.
  float DistanceToTarget() const;
  // Length of the rest of the path (m); 0 without a path.
  float RemainingDistance() const;
  Vector3 Velocity() const { return velocity_; }
  // The remaining path corners, the first being the next one walked to.
  const std::vector<Vector3>& Corners() const { return corners_; }

  void Update() override;

 private:
  std::vector<Vector3> corners_;
  Vector3 destination_;
  Vector3 target_;
  Vector3 velocity_;
  NavSpot spot_;  // where the last step ended on the mesh
  bool hasPath_ = false;
};

}  // namespace diner
