/*
 * Picks out the colliders that count as fixed room geometry, and turns a box collider's local
 * centre and size into a world-space box.
 */
#include "app/content_check/solid_shapes.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"

namespace diner {

bool IsStaticSolid(const Collider& collider) {
  return collider.IsEnabled() && collider.Owner().ActiveInHierarchy() && !collider.IsTrigger() &&
         !collider.AttachedRigidbody() && !dynamic_cast<const CharacterController*>(&collider);
}

WorldBox BoxInWorld(const BoxCollider& box, float inset) {
  const GameObject& owner = box.Owner();
  const Vector3 scale = owner.LossyScale();
  const Vector3 size = box.Size();
  // The absolute value lets a mirrored axis still give a positive extent: size 2 at scale -1.5
  // with inset 0.1 gives 1.5 - 0.1 = 1.4.
  auto half = [inset](float s) { return std::max(0.001f, std::abs(s) * 0.5f - inset); };
  return {owner.TransformPoint(box.Center()),
          Vector3(half(size.x * scale.x), half(size.y * scale.y), half(size.z * scale.z)),
          owner.Rotation()};
}

}  // namespace diner
