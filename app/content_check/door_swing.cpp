// Cabinet doors whose swing, from shut to open, passes through the room's static colliders
// (the cupboard's own body, a wall). The door is turned step by step in the check's own world.
#include <cmath>

#include "app/content_check/content_check.h"
#include "app/content_check/solid_shapes.h"
#include "customers/customer_door.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "story/cabinet_door.h"

namespace diner {
namespace {

constexpr int kSteps = 24;       // poses between shut and open
constexpr float kInset = 0.03f;  // metres: a door may touch its frame and graze it at the hinge

// A hinged thing and the boxes that swing with it.
struct Door {
  GameObject* hinge;
  int axis;       // local Euler angle turned
  float degrees;  // shut to open
  Vector3 shut;   // local Euler angles when shut
};

// The first static collider one of the door's boxes meets at `degrees` open, or null.
const Collider* Blocker(PhysicsWorld& physics, const Door& door, float degrees) {
  Vector3 angles = door.shut;
  (&angles.x)[door.axis] += degrees;
  door.hinge->SetLocalEulerAngles(angles);
  for (const BoxCollider* box : door.hinge->GetComponentsInChildren<BoxCollider>()) {
    if (box->IsTrigger()) continue;
    const WorldBox w = BoxInWorld(*box, kInset);
    for (const Collider* c :
         physics.OverlapBox(w.centre, w.halfExtents, w.rotation, kAllLayers, QueryTriggers::Ignore))
      if (IsStaticSolid(*c) && !c->Owner().IsChildOf(*door.hinge)) return c;
  }
  return nullptr;
}

}  // namespace

void FindBlockedDoors(const CheckScene& scene, std::vector<Finding>& out) {
  PhysicsWorld& physics = PhysicsWorld::Of(scene.world);
  physics.SyncTransforms();
  std::vector<Door> doors;
  for (const auto& root : scene.world.Roots()) {
    for (CabinetDoor* d : root->GetComponentsInChildren<CabinetDoor>())
      doors.push_back(
          {&d->Owner(), static_cast<int>(d->targetCoordinate), d->openPos, d->closedAngles});
    for (CustomerDoor* d : root->GetComponentsInChildren<CustomerDoor>())
      doors.push_back({&d->Owner(), 1, d->openAngle, d->Owner().LocalEulerAngles()});
  }
  for (const Door& door : doors) {
    const Vector3 was = door.hinge->LocalEulerAngles();
    for (int i = 0; i <= kSteps; ++i) {
      const float degrees = door.degrees * static_cast<float>(i) / kSteps;
      if (const Collider* c = Blocker(physics, door, degrees)) {
        const std::string at =
            i == 0 ? "sits in " + c->Owner().Path() + " when shut"
                   : "swings through " + c->Owner().Path() + " at " +
                         std::to_string(static_cast<int>(std::round(degrees))) + " of " +
                         std::to_string(static_cast<int>(door.degrees)) + " degrees";
        scene.Add(out, "door-swing", *door.hinge, door.hinge->Path(), at);
        break;
      }
    }
    door.hinge->SetLocalEulerAngles(was);
  }
}

}  // namespace diner
