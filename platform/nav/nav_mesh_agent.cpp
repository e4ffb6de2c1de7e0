/*
 * Walks an object along a list of corners: SetDestination asks NavWorld for a path and fills
 * corners_, and Update spends each frame's distance on it. The front corner is the next one walked
 * to. Arriving keeps the last corner, so HasPath stays true until ResetPath or Warp runs or a new
 * request fails. velocity_ is measured from the movement really made and feeds the next frame's
 * acceleration.
 */
#include "platform/nav/nav_mesh_agent.h"

#include <cmath>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/nav/nav_world.h"

namespace diner {

DINER_REGISTER(NavMeshAgent) {
  type.Field("speed", &NavMeshAgent::speed)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("isStopped", &NavMeshAgent::isStopped)
      .Field("updateRotation", &NavMeshAgent::updateRotation)
      .State("hasPath", &NavMeshAgent::HasPath)
      .State("remainingDistance", &NavMeshAgent::RemainingDistance)
      .State("velocity", &NavMeshAgent::Velocity)
      .State("destination", &NavMeshAgent::Destination)
      .State("distanceToTarget", &NavMeshAgent::DistanceToTarget)
      .Operation("GoTo", &NavMeshAgent::GoTo)
      .Operation("ResetPath", &NavMeshAgent::ResetPath);
}

namespace {
constexpr float kCornerReached = 1e-3f;  // m
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  // Stored even when no path is found, so DistanceToTarget measures to the latest request while
  // destination_ keeps the end of the last path found.
  target_ = target;
  NavWorld& nav = NavWorld::Of(GetWorld());
  std::vector<Vector3> path =
      nav.HasMesh() ? nav.FindPath(Owner().Position(), target) : std::vector<Vector3>();
  if (path.empty()) {
    ResetPath();
    return false;
  }
  destination_ = path.back();
  if (path.size() > 1) path.erase(path.begin());  // where the agent stands
  corners_ = std::move(path);
  hasPath_ = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  corners_.clear();
  hasPath_ = false;
}

// On false the object has not moved, yet its path and velocity are gone. spot_ needs no reset,
// because MoveAlongSurface ignores it once the position differs.
bool NavMeshAgent::Warp(Vector3 position) {
  ResetPath();
  velocity_ = Vector3();
  Vector3 onMesh;
  if (!NavWorld::Of(GetWorld()).NearestPoint(position, onMesh)) return false;
  Owner().SetPosition(onMesh);
  return true;
}

float NavMeshAgent::DistanceToTarget() const {
  return Distance(Owner().Position(), target_);
}

float NavMeshAgent::RemainingDistance() const {
  if (!hasPath_ || corners_.empty()) return 0;
  float total = Distance(Owner().Position(), corners_.front());
  for (size_t i = 1; i < corners_.size(); ++i)
    total += Distance(corners_[i - 1], corners_[i]);
  return total;
}

void NavMeshAgent::Update() {
  const float dt = GetWorld().time.deltaTime;
  GameObject& o = Owner();
  const Vector3 start = o.Position();
  if (!hasPath_ || isStopped || corners_.empty() || dt <= 0) {
    velocity_ = Vector3();
    return;
  }
  const float remaining = RemainingDistance();
  if (remaining <= std::max(stoppingDistance, kCornerReached)) {
    corners_.erase(corners_.begin(), corners_.end() - 1);
    velocity_ = Vector3();
    return;
  }
  // Accelerate toward top speed and brake so as to stop at the end of the path.
  const float braking =
      std::sqrt(2 * std::max(acceleration, 0.01f) * (remaining - stoppingDistance));
  // With speed 3.5, acceleration 8, no stopping distance and 1 m left, braking is sqrt(16) = 4 m/s
  // and top speed holds; at 0.25 m it is 2 m/s.
  const float wanted = std::min(speed, braking);
  const float current = MoveTowards(velocity_.Length(), wanted, std::max(acceleration, 0.01f) * dt);
  // The floor of 5% of speed keeps the agent creeping in as braking nears zero; the cap ends the
  // step at the stopping distance.
  float budget = std::min(std::max(current, 0.05f * speed) * dt, remaining - stoppingDistance);
  Vector3 pos = start;
  while (budget > 0 && !corners_.empty()) {
    const Vector3 to = corners_.front() - pos;
    const float d = to.Length();
    // A budget of 0.07 m with the corner 0.05 m away reaches it and leaves 0.02 m for the next
    // leg.
    if (d <= budget) {
      pos = corners_.front();
      budget -= d;
      if (corners_.size() == 1) break;
      corners_.erase(corners_.begin());
    } else {
      pos += to * (budget / d);
      budget = 0;
    }
  }
  pos = NavWorld::Of(GetWorld()).MoveAlongSurface(start, pos, spot_);
  o.SetPosition(pos);
  velocity_ = (pos - start) / dt;
  const Vector3 flat(velocity_.x, 0, velocity_.z);
  if (updateRotation && flat.SqrLength() > 1e-4f)
    o.SetRotation(RotateTowards(o.Rotation(), Quaternion::LookRotation(flat), angularSpeed * dt));
}

}  // namespace diner
