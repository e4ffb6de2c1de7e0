/*
 * Holds the release steps shared by cut items: FreePiece makes a piece loose, and BlowAway pushes
 * the body it returns.
 */
#include "kitchen/released_piece.h"

#include "game/game_manager.h"
#include "interaction/grab_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace diner {

Rigidbody* FreePiece(GrabObject& piece) {
  const GameManager* manager = GameManager::instance.Get();
  piece.Owner().SetParent(manager ? manager->currentGrabObjects.Get() : nullptr, true);
  if (Collider* collider = piece.Owner().GetComponent<Collider>()) collider->SetEnabled(true);
  Rigidbody* body = piece.getMyRb();
  // By now the piece is already reparented and its collider on. BlowAway accepts the null, so
  // callers can pass the result straight through.
  if (!body) return nullptr;
  body->SetKinematic(false);
  body->SetUseGravity(true);
  return body;
}

void BlowAway(Rigidbody* body, float force, Vector3 centre) {
  // Radius 0: the same push at any distance.
  if (body) body->AddExplosionForce(force, centre, 0, force, ForceMode::Impulse);
}

}  // namespace diner
