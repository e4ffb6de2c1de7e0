// What the physics checks treat as the room: static, solid colliders, and a box collider's
// place in the world.
#pragma once

#include "platform/core/math.h"

namespace diner {

class BoxCollider;
class Collider;
class GameObject;

// Enabled, on an active object, not a trigger, with no body, and not the player's capsule.
bool IsStaticSolid(const Collider& collider);

struct WorldBox {
  Vector3 centre;
  Vector3 halfExtents;
  Quaternion rotation;
};
// The box as the object stands now, each half extent less `inset` (never below 1 mm).
WorldBox BoxInWorld(const BoxCollider& box, float inset);

}  // namespace diner
