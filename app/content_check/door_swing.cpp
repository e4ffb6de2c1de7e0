// Cabinet doors whose swing, from shut to open, passes through the room's static colliders
// (the cupboard's own body, a wall). The door is turned step by step in the check's own world.
#include <cmath>

#include "app/content_check/content_check.h"
#include "app/content_check/solid_shapes.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "story/cabinet_door.h"

namespace diner {
namespace {

constexpr int kSteps = 24;        // poses between shut and open
constexpr float kInset = 0.01f;   // metres: a door may touch its frame
constexpr float kDegreeStep = 1;  // the reported angle, rounded

// The first static collider the door's box meets at `degrees` open, or null.
const Collider* Blocker(PhysicsWorld& physics, const CabinetDoor& door, const BoxCollider& box,
                        Vector3 shut, float degrees) {
  GameObject& owner = door.Owner();
  Vector3 angles = shut;
  (&angles.x)[static_cast<int>(door.targetCoordinate)] += degrees;
  owner.SetLocalEulerAngles(angles);
  const WorldBox w = BoxInWorld(box, kInset);
  for (const Collider* c :
       physics.OverlapBox(w.centre, w.halfExtents, w.rotation, kAllLayers, QueryTriggers::Ignore))
    if (IsStaticSolid(*c) && !c->Owner().IsChildOf(owner)) return c;
  return nullptr;
}

}  // namespace

void FindBlockedDoors(const CheckScene& scene, std::vector<Finding>& out) {
  PhysicsWorld& physics = PhysicsWorld::Of(scene.world);
  physics.SyncTransforms();
  for (const auto& root : scene.world.Roots())
    for (CabinetDoor* door : root->GetComponentsInChildren<CabinetDoor>()) {
      const BoxCollider* box = door->Owner().GetComponent<BoxCollider>();
      if (!box) continue;
      const Vector3 shut = door->closedAngles;
      const Vector3 was = door->Owner().LocalEulerAngles();
      for (int i = 0; i <= kSteps; ++i) {
        const float degrees = door->openPos * static_cast<float>(i) / kSteps;
        if (const Collider* c = Blocker(physics, *door, *box, shut, degrees)) {
          const float shown = std::round(degrees / kDegreeStep) * kDegreeStep;
          scene.Add(out, "door-swing", door->Owner(), "openPos",
                    "swings through " + c->Owner().Path() + " at " +
                        std::to_string(static_cast<int>(shown)) + " of " +
                        std::to_string(static_cast<int>(door->openPos)) + " degrees (openPos)");
          break;
        }
      }
      door->Owner().SetLocalEulerAngles(was);
    }
}

}  // namespace diner
