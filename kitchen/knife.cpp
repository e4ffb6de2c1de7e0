#include "kitchen/knife.h"

#include "audio/audio_object.h"
#include "customers/customer.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "player/player_controller.h"

namespace diner {

namespace {
// The engine lets a tiny body spin as fast as an impulse says; a knife pulled out of a wall
// should turn over in the hand, not whirr.
constexpr float kMaxTumbleSpeed = 7;  // rad/s

// The component on the other side of a contact: on the collider's object or on its body's.
template <class T>
T* OtherCarries(const Collision& collision) {
  if (collision.gameObject)
    if (T* found = collision.gameObject->GetComponent<T>()) return found;
  return collision.rigidbody ? collision.rigidbody->Owner().GetComponent<T>() : nullptr;
}
}  // namespace

DINER_REGISTER(Knife) {
  type.Base<GrabObject>()
      .Field("knifePoint", &Knife::knifePoint)
      .Field("knifeAudio", &Knife::knifeAudio)
      .State("flying", &Knife::IsFlying)
      .State("stuck", &Knife::IsStuck)
      .Operation("Rotate", &Knife::Rotate);
}

//---- Hand ----------------------------------------------------------------------------------------

void Knife::Equip(GameObject* parentTransform, bool resetRot) {
  GrabObject::Equip(parentTransform, resetRot);
  flying_ = false;
  Invoke("Rotate", kRotateDelay);
}

void Knife::Rotate() {
  if (stuck_) {
    if (Rigidbody* body = getMyRb()) {
      Random& random = GetWorld().random;
      body->AddTorque(Vector3(0, random.Range(-kTumble, kTumble), random.Range(-kTumble, kTumble)),
                      ForceMode::Impulse);
      const Vector3 spin = body->AngularVelocity();
      if (spin.Length() > kMaxTumbleSpeed)
        body->SetAngularVelocity(spin.Normalized() * kMaxTumbleSpeed);
    }
  }
  stuck_ = false;
}

void Knife::Throw(bool addForce, bool addTorque) {
  (void)addTorque;  // a knife never spins: it flies tip first
  // Still under the hold point here: the blade lines up with the view.
  if (addForce)
    Owner().SetLocalEulerAngles(Vector3(0, 0, GetWorld().random.Range(-kThrowRoll, kThrowRoll)));
  flying_ = addForce;
  GrabObject::Throw(addForce, false);
  if (addForce)
    if (Rigidbody* body = getMyRb()) body->SetConstraints(RigidbodyConstraints::FreezeRotation);
}

//---- Flight --------------------------------------------------------------------------------------

void Knife::Update() {
  if (flying_) CutAround();
}

void Knife::CutAround() {
  const GameObject* tip = knifePoint.Get();
  const PlayerController* player = PlayerController::instance.Get();
  if (!tip || !player) return;
  PhysicsWorld& physics = PhysicsWorld::Of(GetWorld());
  for (Collider* collider :
       physics.OverlapSphere(tip->Position(), kCutRadius, LayerMask(player->interactableMask))) {
    GameObject& object = collider->Owner();
    if (&object == &Owner()) continue;
    if (GrabObject* item = object.GetComponent<GrabObject>()) item->Cut();
  }
}

void Knife::OnCollisionEnter(const Collision& collision) {
  Rigidbody* body = getMyRb();
  if (!flying_ || !body || body->IsKinematic() || isEquiped()) return;
  const PlayerController* player = PlayerController::instance.Get();
  if (player && collision.gameObject == &player->Owner()) return;

  CutAround();
  if (Customer* customer = OtherCarries<Customer>(collision); customer && !customer->DidOrder()) {
    customer->KnifeDialog();
    GetWorld().Destroy(&Owner());
    return;
  }
  // Items are cut or bounced off; the knife keeps flying.
  if (OtherCarries<GrabObject>(collision)) return;
  Stick();
}

void Knife::Stick() {
  stuck_ = true;
  Rigidbody* body = getMyRb();
  body->SetConstraints(RigidbodyConstraints::None);
  body->SetKinematic(true);
  flying_ = false;
  Owner().SetPosition(Owner().Position() + Owner().Forward() * kStickDepth);
  if (AudioObject* sound = knifeAudio.Get()) sound->PlayAudioOnThisObject();
}

}  // namespace diner
