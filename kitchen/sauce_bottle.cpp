/*
 * Runs the squeeze of a sauce bottle while it is in use. StartUseVirtual begins it, each
 * UseVirtual adds sauce to the bun in view, leaves decals and eases the bottle towards its pouring
 * pose, and StopUseVirtual or Throw ends it through StopSqueeze. The squeezing_ flag links these
 * calls: without it UseVirtual pours nothing and StopUseVirtual gives no spin.
 */
#include "kitchen/sauce_bottle.h"

#include "game/game_manager.h"
#include "game/item_kinds.h"
#include "kitchen/bun.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_builder.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "player/player_controller.h"

namespace diner {

namespace {
// Dividing by 0.9 enlarges a splat to about 1.11 times its size; dividing by 1.7 shrinks it to
// about 0.59.
constexpr float kDecalShrinkMin = 0.9f;  // a splat's scale is divided by a factor in this range
constexpr float kDecalShrinkMax = 1.7f;
constexpr float kSettledAngle = 0.05f;  // degrees from the pouring pose at which it is taken

// The id alone is not enough: a bun whose meatType is None takes no sauce.
bool IsSaucable(const Bun& bun) {
  return (bun.grabObjectID == item_id::kBurgerBun || bun.grabObjectID == item_id::kHotdogBun) &&
         bun.meatType != Bun::MeatType::None;
}
}  // namespace

DINER_REGISTER(SauceBottle) {
  type.Base<GrabObject>()
      .Field("goodAngleTest", &SauceBottle::goodAngleTest)
      .Field("offsetPos", &SauceBottle::offsetPos)
      .Field("sauceParticle", &SauceBottle::sauceParticle)
      .Field("decal", &SauceBottle::decal)
      .Field("bottleSqueezeSound", &SauceBottle::bottleSqueezeSound)
      .State("squeezing", &SauceBottle::squeezing_)
      .State("lastDecalPoint", &SauceBottle::lastDecalPoint_);
}

void SauceBottle::StartUseVirtual() {
  GrabObject::StartUseVirtual();
  if (sauceParticle) sauceParticle->Play(true);
  squeezing_ = true;
  SetDragOffset(offsetPos);
}

void SauceBottle::UseVirtual() {
  GrabObject::UseVirtual();
  if (!squeezing_) return;
  PlayerController* player = PlayerController::instance.Get();

  // Sauce goes to the bun in the centre of view, decals follow the pointer: independently.
  GameObject* target = player ? player->ShootRay() : nullptr;
  // The sound is controlled by volume here: raised on each use and set to 0 by StopSqueeze.
  if (AudioSource* sound = bottleSqueezeSound.Get()) sound->volume = kSqueezeVolume;
  if (Bun* bun = target ? target->GetComponent<Bun>() : nullptr; bun && IsSaucable(*bun)) {
    if (grabObjectID == item_id::kMustardBottle) bun->AddMustardValue();
    if (grabObjectID == item_id::kKetchupBottle) bun->AddKetchupValue();
  }

  if (player) {
    const RaycastHit hit = player->shootPoint();
    // Holding the pointer still adds no further splats. The last point is kept between squeezes,
    // so a new squeeze at the same place leaves none until the pointer has moved beyond
    // kDecalSpacing.
    if (hit.collider && Distance(hit.point, lastDecalPoint_) > kDecalSpacing) {
      lastDecalPoint_ = hit.point;
      SpawnDecal(hit.point, hit.normal);
    }
  }

  // Clears any spin on each use, so that physics does not turn the bottle against the easing
  // below.
  if (Rigidbody* body = getMyRb()) body->SetAngularVelocity(Vector3());
  // Eased between rotations: Euler angles read back from one never pass 90° of pitch, so an ease
  // between them stops short of a pouring pose past that and flips its other two angles.
  const Quaternion pose = Quaternion::Euler(goodAngleTest);
  const Quaternion now = Owner().LocalRotation();
  // Each Slerp covers only a share of the remaining angle and would keep approaching without
  // arriving, so the last 0.05° is closed by setting the pose itself.
  Owner().SetLocalRotation(Angle(now, pose) < kSettledAngle
                               ? pose
                               : Slerp(now, pose, aimSpeed_ * GetWorld().time.deltaTime));
}

void SauceBottle::SpawnDecal(Vector3 point, Vector3 normal) {
  if (!decal || !decal->root) return;
  World& world = GetWorld();
  GameManager* manager = GameManager::instance.Get();
  // The rotation turns the decal's up axis onto the surface normal, so it lies flat on floors and
  // walls alike.
  GameObject* copy =
      world.Instantiate(*decal.Get(), point, Quaternion::FromToRotation(Vector3::Up(), normal),
                        manager ? &manager->Owner() : nullptr);
  if (!copy) return;
  copy->SetLocalScale(copy->LocalScale() / world.random.Range(kDecalShrinkMin, kDecalShrinkMax));
}

void SauceBottle::StopUseVirtual() {
  GrabObject::StopUseVirtual();
  // A throw has already ended the squeeze, so a stop that follows it adds no random spin to the
  // flying bottle.
  if (!squeezing_) return;
  StopSqueeze();
  if (Rigidbody* body = getMyRb()) {
    Random& random = GetWorld().random;
    body->SetAngularVelocity(Vector3(random.Range(-releaseSpin_, releaseSpin_),
                                     random.Range(-releaseSpin_, releaseSpin_),
                                     random.Range(-releaseSpin_, releaseSpin_)));
  }
}

void SauceBottle::Throw(bool addForce, bool addTorque) {
  GrabObject::Throw(addForce, addTorque);
  StopSqueeze();
}

// Throw calls this even when the bottle was not being squeezed, so each step has to be harmless
// when repeated.
void SauceBottle::StopSqueeze() {
  if (AudioSource* sound = bottleSqueezeSound.Get()) sound->volume = 0;
  squeezing_ = false;
  SetDragOffset(Vector3());
  if (sauceParticle) sauceParticle->Stop(true, true);
}

}  // namespace diner
