#include "interaction/grab_object.h"

#include <optional>

#include "audio/audio_controller.h"
#include "audio/audio_object.h"
#include "game/game_manager.h"
#include "game/item_kind_codec.h"
#include "game/layers.h"
#include "platform/audio/audio_system.h"
#include "platform/core/eased_motion.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "player/player_controller.h"

namespace diner {

namespace {

constexpr float kHeldMass = 0.01f;
constexpr float kHoldPull = 700;  // times the fixed step: the held item's chase rate
constexpr float kBreakSpeed = 2.4f;
constexpr float kDropSoundSpeed = 0.35f;
constexpr float kDropSoundScale = 13;  // impact speed that plays the drop sound at full volume
// An item rattling in a pile touches something every step: one drop sound per item at most
// this often, in scaled seconds, and none while every voice is taken.
constexpr double kDropSoundCooldown = 0.1;
constexpr float kMoveToPlaceTime = 0.15f;
constexpr float kRotateToPlaceTime = 0.25f;
constexpr float kBreakSoundLife = 2;

// Placing motions live on the player's component so they outlast the item's deactivation;
// without an active player they fall back to the item itself.
RoutineHandle StartPlacing(GrabObject& item, Routine routine) {
  PlayerController* player = PlayerController::instance.Get();
  Component& host =
      player && player->IsActiveAndEnabled() ? static_cast<Component&>(*player) : item;
  return host.StartRoutine(std::move(routine));
}

}  // namespace

DINER_REGISTER(GrabObject) {
  type.Base<Interactable>()
      .OnePerObject()
      .Field("grabObjectID", &GrabObject::grabObjectID)
      .Field("throwForce", &GrabObject::throwForce)
      .Field("breakable", &GrabObject::breakable)
      .Field("localPosOffset", &GrabObject::localPosOffset)
      .Field("breakParticle", &GrabObject::breakParticle)
      .Field("breakSound", &GrabObject::breakSound)
      .State("equiped", &GrabObject::isEquiped)
      .State("initialized", &GrabObject::IsInitialized)
      .State("isCut", &GrabObject::IsCut)
      .State("savedMass", &GrabObject::SavedMass)
      .State("placing", &GrabObject::IsPlacing)
      .Operation("InstantEquip", &GrabObject::InstantEquip)
      .Operation("EnableGrabObject", &GrabObject::EnableGrabObject)
      .Operation("DisableGrabObject", &GrabObject::DisableGrabObject)
      .Operation("Cut", &GrabObject::Cut)
      .Operation("Break", &GrabObject::Break)
      .Operation("PlayBreakSound", &GrabObject::PlayBreakSound)
      .Operation("FreezeObj", &GrabObject::FreezeObj)
      .Operation("ResetScale", &GrabObject::ResetScale)
      .Operation("SetHelpLettuceObj", &GrabObject::SetHelpLettuceObj);
}

//---- Start-up ------------------------------------------------------------------------------------

void GrabObject::SecondStart() {
  Interactable::SecondStart();
  if (!initialized_) InitGrabObject();
  // Taken into the hand before it started (a package box's fresh item): the start-up has
  // just put it back among the pointable items.
  if (equiped_) Owner().SetLayer(kHeldItemLayer);
}

void GrabObject::InitGrabObject() {
  initialized_ = true;
  initialScale_ = Owner().LocalScale();
  myRb_ = Owner().GetComponent<Rigidbody>();
  if (!equiped_) {
    home_ = Owner().Position();
    hasHome_ = true;
  }
  if (PlayerController* player = PlayerController::instance.Get()) holder_ = player->grabHolder;
  GetChildMeshes();
}

void GrabObject::PressVirtual() {
  Interactable::PressVirtual();
  if (PlayerController* player = PlayerController::instance.Get()) player->EquipGrabObj(this);
}

void GrabObject::InstantEquip() {
  if (!initialized_) InitGrabObject();
  if (canInteract) PressVirtual();
}

//---- Simple operations ---------------------------------------------------------------------------

void GrabObject::EnableGrabObject() {
  canInteract = true;
  if (Collider* c = Owner().GetComponent<Collider>()) c->SetEnabled(true);
}

void GrabObject::DisableGrabObject() {
  canInteract = false;
  if (Collider* c = Owner().GetComponent<Collider>()) c->SetEnabled(false);
}

void GrabObject::FreezeObj() {
  if (Rigidbody* rb = getMyRb()) rb->SetUseGravity(false);
}

Rigidbody* GrabObject::getMyRb() {
  if (!myRb_) myRb_ = Owner().GetComponent<Rigidbody>();
  return myRb_.Get();
}

void GrabObject::ResetScale() {
  Owner().SetLocalScale(initialScale_);
}

//---- Hand and spot -------------------------------------------------------------------------------

void GrabObject::Equip(GameObject* parentTransform, bool resetRot) {
  placeRotationRoutine_.Stop();
  placePositionRoutine_.Stop();
  Rigidbody* rb = getMyRb();
  if (!rb) return;
  FreezeObj();
  if (!resetRot) {
    // Items made before the player existed learn its hold point here.
    if (!holder_)
      if (PlayerController* player = PlayerController::instance.Get()) holder_ = player->grabHolder;
    if (GameObject* h = holder_.Get()) Owner().SetParent(h, true);
    rb->SetConstraints(RigidbodyConstraints::None);
    rb->SetKinematic(false);
    equiped_ = true;
    rb->SetInterpolation(false);
    Owner().SetLayer(kHeldItemLayer);
    savedMass_ = rb->Mass();
    rb->SetMass(kHeldMass);
    return;
  }
  Owner().SetParent(parentTransform, true);
  rb->SetConstraints(RigidbodyConstraints::FreezeAll);
  placeRotationRoutine_ = StartPlacing(*this, RotateToPlaceRoutine(this));
  placePositionRoutine_ = StartPlacing(*this, MoveToPlaceRoutine(this));
}

void GrabObject::FixedUpdate() {
  if (!equiped_) {
    if (Owner().TransformVersion() == restVersion_ && hasHome_ == restHasHome_) return;
    ReturnIfLost();
    // Nothing to bring back, whatever its parent, while it stays where it is.
    const bool stays = !hasHome_ || Owner().Position().y >= kLostBelow;
    restVersion_ = stays ? Owner().TransformVersion() : 0;
    restHasHome_ = hasHome_;
    return;
  }
  Rigidbody* rb = getMyRb();
  const GameObject* h = holder_.Get();
  if (!rb || !h) return;
  const Vector3 target = h->Position() + h->Right() * dragOffset_.x + h->Up() * dragOffset_.y;
  rb->SetVelocity((target - Owner().Position()) * kHoldPull * GetWorld().time.fixedDeltaTime);
}

GameObject* GrabObject::LooseParent() {
  const GameManager* manager = GameManager::instance.Get();
  return manager ? manager->currentGrabObjects.Get() : nullptr;
}

void GrabObject::ReturnIfLost() {
  const GameObject* parent = Owner().Parent();
  const bool loose = !parent || parent == LooseParent();  // a part follows its item instead
  if (!hasHome_ || !loose || Owner().Position().y >= kLostBelow) return;
  Owner().SetPosition(home_);
  if (Rigidbody* rb = getMyRb()) {
    rb->SetVelocity(Vector3());
    rb->SetAngularVelocity(Vector3());
  }
}

void GrabObject::Throw(bool addForce, bool addTorque) {
  equiped_ = false;
  if (!hasHome_) {
    home_ = Owner().Position();
    hasHome_ = true;
  }
  Rigidbody* rb = getMyRb();
  if (rb) rb->SetMass(savedMass_);
  Owner().SetParent(LooseParent(), true);
  if (rb) {
    rb->SetConstraints(RigidbodyConstraints::None);
    rb->SetUseGravity(true);
    rb->SetInterpolation(true);
    const PlayerController* player = PlayerController::instance.Get();
    const Camera* camera = player ? player->mainCamera.Get() : nullptr;
    if (addForce && camera) {
      const float step = GetWorld().time.fixedDeltaTime;
      const Vector3 forward = camera->Owner().Forward();
      rb->AddForce(forward * throwForce * step, ForceMode::Impulse);
      if (addTorque) {
        const float r = GetWorld().random.Range(-throwForce / 2, throwForce / 2);
        const Vector3 spin = forward * r + camera->Owner().Right() * throwForce;
        rb->AddTorque(spin * step, ForceMode::Impulse);
      }
    }
  }
  Owner().SetLayer(kInteractableLayer);
}

void GrabObject::SetOnPlace(GameObject* placeTransform, GrabObject* otherGrabObj,
                            bool setParentOfGrabObj) {
  DisableGrabObject();
  SetMeshesLayer(kDefaultLayer);
  Equip(placeTransform, true);
  if (setParentOfGrabObj && otherGrabObj) Owner().SetParent(&otherGrabObj->Owner(), true);
  ResetScale();
  if (Rigidbody* rb = getMyRb()) {
    rb->SetUseGravity(false);
    rb->SetInterpolation(false);
    rb->SetKinematic(true);
    rb->SetConstraints(RigidbodyConstraints::FreezeAll);
  }
}

Routine GrabObject::MoveToPlaceRoutine(Ref<GrabObject> self) {
  // Read when the motion starts, as the host may refuse to run it.
  std::optional<Vector3> start;
  Vector3 end;
  auto step = [self, start, end](float t) mutable {
    GrabObject* item = self.Get();
    if (!item) return false;
    if (!start) {
      start = item->Owner().LocalPosition();
      end = item->localPosOffset;
      if (AudioController* audio = AudioController::instance.Get())
        audio->SpawnCombineSoundAtPos(item->Owner().Position());
    }
    item->Owner().SetLocalPosition(t < 1 ? Lerp(*start, end, t) : end);
    return true;
  };
  auto landed = [self] {
    GrabObject* item = self.Get();
    item->placePositionRoutine_.Reset();
    if (GameObject* stand = item->helpLettuceObj_.Get()) {
      item->placeRotationRoutine_.Stop();
      stand->SetActive(true);
      item->Owner().SetActive(false);
    }
  };
  return EasedMotion(self->GetWorld(), kMoveToPlaceTime, std::move(step), std::move(landed));
}

Routine GrabObject::RotateToPlaceRoutine(Ref<GrabObject> self) {
  std::optional<Vector3> start;
  auto step = [self, start](float t) mutable {
    GrabObject* item = self.Get();
    if (!item) return false;
    if (!start) start = item->Owner().LocalEulerAngles();
    item->Owner().SetLocalEulerAngles(t < 1 ? LerpAngles(*start, Vector3(), t) : Vector3());
    return true;
  };
  auto landed = [self] { self->placeRotationRoutine_.Reset(); };
  return EasedMotion(self->GetWorld(), kRotateToPlaceTime, std::move(step), std::move(landed));
}

//---- Contacts, cutting and breaking --------------------------------------------------------------

namespace {

// The other side of a contact carries a component of this registered type, on the collider's
// object or on its body's.
bool OtherCarries(const Collision& collision, std::string_view typeName) {
  if (collision.gameObject && collision.gameObject->GetComponent(typeName)) return true;
  return collision.rigidbody && collision.rigidbody->Owner().GetComponent(typeName);
}

}  // namespace

void GrabObject::OnCollisionEnter(const Collision& collision) {
  // The impact speed: inside this callback the body's own velocity is already the one after
  // the impact, which would make a landing item silent and a thrown plate unbreakable.
  const float speed = getMyRb() ? collision.relativeVelocity.Length() : 0;
  if (speed > kBreakSpeed && breakable && !IsPlacing() && !equiped_) {
    // The customer belongs to another layer of the game: it is found by its registered name.
    if (!OtherCarries(collision, "Customer")) Break();
    return;
  }
  if (IsPlacing()) return;
  const double now = GetWorld().time.time;
  const AudioSystem* voices = GetWorld().GetService<AudioSystem>();
  if (speed > kDropSoundSpeed && now - lastDropSound_ >= kDropSoundCooldown &&
      !(voices && voices->Saturated()) && !OtherCarries(collision, "TriggerObject")) {
    if (AudioController* audio = AudioController::instance.Get()) {
      audio->SpawnDropSound(Owner().Position(), speed / kDropSoundScale);
      lastDropSound_ = now;
    }
  }
}

void GrabObject::Cut() {
  if (isCut_) return;
  isCut_ = true;
  CutVirtual();
  if (breakParticle) Break();
}

void GrabObject::Break() {
  if (ParticleSystem* particle = breakParticle.Get()) {
    GameObject& effect = particle->Owner();
    effect.SetLayer(kDefaultLayer);
    particle->Play(true);
    effect.SetParent(nullptr, true);
    PlayBreakSound();
  }
  GetWorld().Destroy(&Owner());
}

void GrabObject::PlayBreakSound() {
  AudioObject* sound = breakSound.Get();
  if (!sound) return;
  GameObject& object = sound->Owner();
  object.SetParent(nullptr, true);
  sound->PlayAudioOnThisObject();
  // The detached sound object goes with its component, so breaks leave nothing behind.
  if (&object != &Owner()) GetWorld().Destroy(&object, kBreakSoundLife);
}

}  // namespace diner
