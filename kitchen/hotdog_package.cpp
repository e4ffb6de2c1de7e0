/*
 * Bursts the pack on a cut: each sausage still present is freed and pushed from the pack's
 * position, then the pack is hidden at once and destroyed later.
 */
#include "kitchen/hotdog_package.h"

#include "kitchen/released_piece.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace diner {

DINER_REGISTER(HotdogPackage) {
  type.Base<GrabObject>()
      .Field("allHotdogs", &HotdogPackage::allHotdogs)
      .Field("explosionForce", &HotdogPackage::explosionForce);
}

void HotdogPackage::CutVirtual() {
  GameObject& self = Owner();
  // Off before FreePiece turns the sausages' colliders on, so they do not start out overlapping
  // the pack.
  if (Collider* collider = self.GetComponent<Collider>()) collider->SetEnabled(false);
  const Vector3 centre = self.Position();
  for (const Ref<GrabObject>& entry : allHotdogs)
    if (GrabObject* sausage = entry.Get()) BlowAway(FreePiece(*sausage), explosionForce, centre);
  self.SetActive(false);
  GetWorld().Destroy(&self, kRemoveDelay);
}

}  // namespace diner
