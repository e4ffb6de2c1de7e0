/*
 * Swaps one whole item for its prepared pieces in a single call. The item is hidden and its
 * collider switched off before the pieces appear, so they do not collide with it; each live piece
 * is then freed, turned at random and blown away with the item's position as the centre.
 */
#include "kitchen/explode_grab_obj.h"

#include "kitchen/released_piece.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"

namespace diner {

DINER_REGISTER(ExplodeGrabObj) {
  type.Base<GrabObject>()
      .Field("allExplodePieces", &ExplodeGrabObj::allExplodePieces)
      .Field("explosionForce", &ExplodeGrabObj::explosionForce)
      .Field("cutParticle", &ExplodeGrabObj::cutParticle);
}

void ExplodeGrabObj::CutVirtual() {
  GameObject& self = Owner();
  self.SetActive(false);
  if (Collider* collider = self.GetComponent<Collider>()) collider->SetEnabled(false);
  World& world = GetWorld();
  const Vector3 centre = self.Position();
  for (const Ref<GrabObject>& entry : allExplodePieces) {
    GrabObject* piece = entry.Get();
    if (!piece) continue;
    piece->Owner().SetActive(true);
    Rigidbody* body = FreePiece(*piece);
    Random& random = world.random;
    piece->Owner().SetRotation(Quaternion::Euler(random.Range(0.0f, kPieceTilt),
                                                 random.Range(0.0f, kPieceTilt),
                                                 random.Range(0.0f, kPieceTilt)));
    BlowAway(body, explosionForce, centre);
    if (ParticleSystem* particle = cutParticle.Get()) {
      // Detached so that the hidden item, soon destroyed, cannot take the particle with it.
      particle->Owner().SetParent(nullptr, true);
      particle->Play(true);
    }
  }
  PlayBreakSound();
  world.Destroy(&self, kRemoveDelay);
}

}  // namespace diner
