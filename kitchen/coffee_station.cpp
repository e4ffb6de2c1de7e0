/*
 * Runs the coffee machine as a small state machine over the cup on the spot, hasCapsule_, hasPower
 * and coffeeReady_. Contacts, SetCoffeeCapsule and SetPower each check for what they need and go
 * through TryBrew, which starts BrewRoutine; that routine moves the capsule, fills the cup over
 * many frames and finally sets coffeeReady_. Only then does a lid contact finish the cup, and the
 * spot is free again when the player takes it.
 */
#include "kitchen/coffee_station.h"

#include "game/item_kinds.h"
#include "game/reaction_controller.h"
#include "kitchen/cup.h"
#include "platform/anim/animator.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"

namespace diner {

namespace {
constexpr const char* kPressLog = "冲咖啡";

// Lets a slide point be left unset: the fallback, the capsule's own position, then keeps it where
// it is.
Vector3 PositionOr(const Ref<GameObject>& point, Vector3 fallback) {
  const GameObject* object = point.Get();
  return object ? object->Position() : fallback;
}
}  // namespace

DINER_REGISTER(CoffeeStation) {
  type.Base<TriggerObject>()
      .Field("greenLight", &CoffeeStation::greenLight)
      .Field("hasPower", &CoffeeStation::hasPower)
      .Field("currentCraftingObj", &CoffeeStation::currentCraftingObj)
      .Field("coffeePourObj", &CoffeeStation::coffeePourObj)
      .Field("cupPos", &CoffeeStation::cupPos)
      .Field("fakeCapsuleObj", &CoffeeStation::fakeCapsuleObj)
      .Field("capsuleStartPos", &CoffeeStation::capsuleStartPos)
      .Field("capsuleEndPos", &CoffeeStation::capsuleEndPos)
      .Field("steamParticle", &CoffeeStation::steamParticle)
      .State("hasCapsule", &CoffeeStation::alreadyHasCoffeeCapsule)
      .State("coffeeReady", &CoffeeStation::CoffeeReady)
      .State("brewing", &CoffeeStation::IsBrewing)
      .Operation("SetPower", &CoffeeStation::SetPower)
      .Operation("SetCoffeeCapsule", &CoffeeStation::SetCoffeeCapsule);
}

//---- Cup and lid ---------------------------------------------------------------------------------

void CoffeeStation::OnTriggerOrCollision(GrabObject& tempGrabObj) {
  TriggerObject::OnTriggerOrCollision(tempGrabObj);
  // The cup resting on the spot arrives again every step.
  if (currentCraftingObj.Get() == &tempGrabObj) return;
  // While a cup is on the spot this stays null, so a second empty cup falls through to the lid
  // test, which its id fails, and is left alone.
  Cup* cup = tempGrabObj.grabObjectID == item_id::kEmptyCup && !currentCraftingObj
                 ? tempGrabObj.Owner().GetComponent<Cup>()
                 : nullptr;
  if (cup) {
    TakeCup(*cup);
    if (hasCapsule_) TryBrew();
    return;
  }
  Cup* onSpot = currentCraftingObj.Get();
  if (onSpot && tempGrabObj.grabObjectID == item_id::kLid && hasCapsule_ && coffeeReady_)
    PutLidOn(tempGrabObj, *onSpot);
}

void CoffeeStation::TakeCup(Cup& cup) {
  currentCraftingObj = &cup;
  if (Rigidbody* body = cup.getMyRb()) body->SetKinematic(true);
  cup.Equip(cupPos.Get(), true);
  cup.ResetScale();
  // Not takeable while it is being filled.
  cup.canInteract = false;
  cup.SetMeshesLayer(kInteractableLayer);
}

void CoffeeStation::PutLidOn(GrabObject& lid, Cup& cup) {
  // The lid rides on the cup: lidPosition is the cup's own point.
  GameObject* spot = cup.lidPosition ? cup.lidPosition.Get() : &cup.Owner();
  lid.SetOnPlace(spot, &cup, false);
  cup.grabObjectID = item_id::kCoffee;
  cup.canInteract = true;
  // Has to follow SetOnPlace, so that the lid is already on the cup when its meshes are gathered.
  cup.GetChildMeshes();
  cup.CoffeeCompleted();
  SetLight(false);
  // The capsule counts as loaded right through the pour and is used up here, so unless it is
  // unloaded the slot takes no new one until the lid is on.
  hasCapsule_ = false;
  coffeeReady_ = false;
}

void CoffeeStation::PressVirtual() {
  TriggerObject::PressVirtual();
  GetWorld().log.Info(kPressLog, this);
}

void CoffeeStation::OnGrabObjEquiped(GrabObject& tempGrabObj) {
  TriggerObject::OnGrabObjEquiped(tempGrabObj);
  if (currentCraftingObj.Get() != &tempGrabObj) return;
  tempGrabObj.ResetScale();
  currentCraftingObj.Reset();
}

//---- Capsule and power ---------------------------------------------------------------------------

void CoffeeStation::SetCoffeeCapsule(bool b) {
  if (b) {
    // TryBrew may run before the capsule is placed and hasCapsule_ is set, because BrewRoutine
    // waits kSettleTime before it touches the capsule.
    if (currentCraftingObj) TryBrew();
    if (GameObject* capsule = fakeCapsuleObj.Get()) {
      capsule->SetPosition(PositionOr(capsuleStartPos, capsule->Position()));
      capsule->SetActive(true);
    }
  }
  hasCapsule_ = b;
}

void CoffeeStation::SetPower(bool b) {
  hasPower = b;
  if (b && currentCraftingObj && hasCapsule_) TryBrew();
}

void CoffeeStation::TryBrew() {
  // Tests power alone; the callers vouch for cup and capsule. A running brew does not look at
  // power again, so switching it off does not stop the pour.
  if (!hasPower) return;
  // A second brew over a running one would pour into the same cup again (a second sound,
  // the fill starting over) and the first one's end would let a lid on mid-pour.
  if (brewRoutine_.IsRunning()) return;
  // A brew again over a ready cup: the lid waits for this one.
  coffeeReady_ = false;
  brewRoutine_ = StartRoutine(BrewRoutine());
}

//---- The brew ------------------------------------------------------------------------------------

Routine CoffeeStation::BrewRoutine() {
  co_await Wait(kSettleTime);

  GameObject* capsule = fakeCapsuleObj.Get();
  const Vector3 here = capsule ? capsule->Position() : Vector3();
  const Vector3 start = PositionOr(capsuleStartPos, here);
  const Vector3 end = PositionOr(capsuleEndPos, here);
  // Frames rarely land on the exact end: with 0.3 s frames the slide shows 0, 0.3, 0.6 and 0.9,
  // then 1.2 leaves the loop, and the capsule is set to the end point afterwards.
  for (float elapsed = 0; elapsed <= kSlideTime;) {
    if ((capsule = fakeCapsuleObj.Get()))
      capsule->SetPosition(Lerp(start, end, elapsed / kSlideTime));
    elapsed += GetWorld().time.deltaTime;
    co_await NextFrame();
  }
  co_await Wait(kSettleTime);

  SetLight(true);
  if ((capsule = fakeCapsuleObj.Get())) {
    capsule->SetPosition(end);
    capsule->SetActive(false);
  }
  PlayStream(kPourState);
  if (ParticleSystem* steam = steamParticle.Get()) steam->Play(true);
  RaiseReaction(kPourReaction);
  SetFill(0);

  co_await NextFrame();
  for (float elapsed = 0; elapsed <= kPourTime;) {
    // Half way, 4 / 8 * 100 gives a fill of 50. With 0.3 s frames the last step is 7.8 s, or 97.5,
    // so the full level is set after the loop.
    SetFill(elapsed / kPourTime * Cup::kFull);
    elapsed += GetWorld().time.deltaTime;
    co_await NextFrame();
  }

  if (ParticleSystem* steam = steamParticle.Get()) steam->Stop(true);
  SetFill(Cup::kFull);
  PlayStream(kPourEndState);
  co_await Wait(kEndTime);

  if (Animator* stream = coffeePourObj.Get()) stream->Owner().SetActive(false);
  SetLight(false);
  brewRoutine_.Reset();
  coffeeReady_ = true;
}

void CoffeeStation::SetLight(bool on) const {
  if (GameObject* light = greenLight.Get()) light->SetActive(on);
}

void CoffeeStation::SetFill(float value) const {
  // With no cup on the spot, filling is simply skipped and the brew runs on.
  if (Cup* cup = currentCraftingObj.Get()) cup->SetCoffeeValue(value);
}

void CoffeeStation::PlayStream(const char* state) const {
  Animator* stream = coffeePourObj.Get();
  if (!stream) return;
  stream->Owner().SetActive(true);
  stream->Play(state);
}

}  // namespace diner
