// What a contact callback is told: the other collider, its body and the contact points.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace diner {

class Collider;
class Rigidbody;
class GameObject;

struct ContactPoint {
  Vector3 point;         // world position of the contact
  Vector3 normal;        // unit, pointing from the other collider toward this one
  float separation = 0;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// Handed to OnCollisionEnter of the components on each side's collider object and body object.
// Pointers are valid during the callback; keep a Ref<> to hold on to anything longer.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body; null for a static collider
  GameObject* gameObject = nullptr;  // the other collider's object
  // This side's velocity minus the other's, just before the step that made the contact (m/s).
  // Its length is the impact speed; a body's Velocity() inside the callback is already
  // the velocity after the impact.
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;  // at least one
};

}  // namespace diner
