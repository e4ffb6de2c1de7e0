// The result of a ray cast: what was hit first, where, and how far along the ray.
#pragma once

#include "platform/core/math.h"

namespace diner {

class Collider;
class Rigidbody;
class GameObject;

// A record with no collider (and every other field zero) means nothing was hit.
// Pointers are valid until the end of the frame; keep a Ref<> to hold on to them longer.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;    // the collider's body; null for a static collider
  GameObject* gameObject = nullptr;  // the collider's object
  Vector3 point;                     // world position of the hit
  Vector3 normal;                    // unit surface normal, facing the ray's origin
  float distance = 0;                // from the ray's origin, in metres

  explicit operator bool() const { return collider != nullptr; }
};

// Whether queries see trigger colliders; queries see them unless told to Ignore.
enum class QueryTriggers { Ignore, Collide };

}  // namespace diner
