// Loose items whose collider lies inside the room's static colliders once the scene has run a
// moment: authored inside a shelf, or sunk into a thin plate on landing.
#include "app/content_check/content_check.h"
#include "app/content_check/solid_shapes.h"
#include "interaction/grab_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace diner {
namespace {

constexpr float kProbe = 0.002f;  // metres around the item's centre

}  // namespace

void FindBuriedItems(const CheckScene& scene, std::vector<Finding>& out) {
  PhysicsWorld& physics = PhysicsWorld::Of(scene.world);
  for (const auto& root : scene.world.Roots())
    for (const GrabObject* item : root->GetComponentsInChildren<GrabObject>()) {
      const Rigidbody* body = item->Owner().GetComponent<Rigidbody>();
      const Collider* own = item->Owner().GetComponent<Collider>();
      if (!body || body->IsKinematic() || !own || !own->IsEnabled()) continue;
      const Vector3 centre = own->GetBounds().center;
      for (const Collider* c :
           physics.OverlapSphere(centre, kProbe, kAllLayers, QueryTriggers::Ignore)) {
        if (!IsStaticSolid(*c)) continue;
        scene.Add(out, "item-buried", item->Owner(), c->Owner().Path(),
                  "rests inside " + c->Owner().Path());
        break;
      }
    }
}

}  // namespace diner
