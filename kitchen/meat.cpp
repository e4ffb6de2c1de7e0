/*
 * Turns grill contact into a cooking state with its name, material, sound and particles.
 * AddCookValue adds to cookValue, moves meatType up by at most one level, lets ShowState present a
 * new level and then lets ShowDoneness update the gradual warning of a done piece. Names and
 * materials come from the subclass through MeatLooks. SecondStart has to run before the first
 * cooking step, because it finds the renderer and records the pitch and particle values that
 * ShowDoneness builds on.
 */
#include "kitchen/meat.h"

#include <algorithm>

#include "game/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "player/player_controller.h"

namespace diner {

namespace {
constexpr float kBurnedSizzleVolume = 0.25f;
// At the last step before burning the colour has gone this far from cooked to burned, so the
// jump to burned is still seen.
constexpr float kDarkenShare = 0.6f;
constexpr float kWarningPitchRise = 0.35f;  // the sizzle's pitch climb across the warning
const Color kSmokeColor(0.38f, 0.36f, 0.35f, 0.9f);
constexpr float kSmokeGrowth =
    2.5f;  // smoke puffs end this much larger than steam, and come twice as often
}  // namespace

DINER_REGISTER(Meat) {
  type.Base<GrabObject>()
      .Field("meatType", &Meat::meatType)
      .Field("cookValue", &Meat::cookValue)
      .Field("sizzlingParticle", &Meat::sizzlingParticle)
      .Field("sizzlingSound", &Meat::sizzlingSound)
      .State("sizzleVolume", &Meat::sizzleVolume_)
      .State("doneness", &Meat::Doneness)
      .Operation("AddCookValue", &Meat::AddCookValue)
      .Operation("StopSizzle", &Meat::StopSizzle);
}

void Meat::SecondStart() {
  GrabObject::SecondStart();
  meatRenderer_ = Owner().GetComponentInChildren<MeshRenderer>(true);
  // The highlight covers the meat's own mesh only, not the sizzle's particles.
  allObjectMeshes.clear();
  if (meatRenderer_) allObjectMeshes.emplace_back(meatRenderer_.Get());
  if (AudioSource* sound = sizzlingSound.Get()) {
    sound->pitch += GetWorld().random.Range(-sizzlePitchRange_, sizzlePitchRange_);
    // Taken after the random offset: ShowDoneness sets the pitch from this base each time, so the
    // climb does not add up over the steps.
    basePitch_ = sound->pitch;
  }
  if (const ParticleSystem* particles = sizzlingParticle.Get()) {
    steamColor_ = particles->startColor;
    steamEndSize_ = particles->endSize;
    steamRate_ = particles->rateOverTime;
  }
}

void Meat::PressVirtual() {
  GrabObject::PressVirtual();
  StopSizzle();
}

void Meat::AddCookValue(float newValue) {
  cookValue += newValue;
  if (AudioSource* sound = sizzlingSound.Get()) {
    // Called on each cooking step, so a sound already playing must not be started again.
    if (!sound->IsPlaying()) sound->Play();
    sound->volume = sizzleVolume_;
  }
  if (cookValue < kBurnedValue && sizzlingParticle) sizzlingParticle->Play(true);

  // One level per step: a raw piece that jumps past 150 is done now and burned next step.
  const Looks& looks = MeatLooks();
  if (cookValue >= kDoneValue && meatType == Bun::MeatType::Raw) {
    meatType = Bun::MeatType::Done;
    ShowState(looks.doneName, looks.cookedMat);
  } else if (cookValue >= kBurnedValue && meatType == Bun::MeatType::Done) {
    meatType = Bun::MeatType::Burned;
    ShowState(looks.burnedName, looks.burnedMat);
    // The volume was already set above for this step, so the quieter sizzle is heard from the next
    // one.
    sizzleVolume_ = kBurnedSizzleVolume;
  }
  // Comes after ShowState, whose SetMaterial would otherwise replace the material tinted here.
  if (meatType == Bun::MeatType::Done && cookValue > kDoneValue) ShowDoneness();
}

float Meat::Doneness() const {
  if (meatType == Bun::MeatType::Raw) return 0;
  if (meatType == Bun::MeatType::Burned) return 1;
  // A cook value of 125 gives (125 - 100) / (150 - 100) = 0.5. The clamp matters for a raw piece
  // that jumps to 160: it is done for one step, and 1.2 becomes 1.
  return std::clamp(InverseLerp(kDoneValue, kBurnedValue, cookValue), 0.0f, 1.0f);
}

// At a cook value of 125 doneness is 0.5: the colour lies 0.5 x 0.6 = 0.3 of the way to burned,
// the pitch is 0.175 above basePitch_, and smoke has just begun.
void Meat::ShowDoneness() {
  const float doneness = Doneness();
  const Looks& looks = MeatLooks();
  const GameManager* manager = GameManager::instance.Get();
  if (manager && meatRenderer_) {
    // Both ends of the blend come from the manager's materials, not from the tinted one, so
    // repeated steps do not compound the colour.
    const Material* cooked = (manager->*looks.cookedMat).Get();
    const Material* burned = (manager->*looks.burnedMat).Get();
    if (cooked && burned)
      if (Material* own = meatRenderer_->GetMaterial())
        own->SetColor(Lerp(cooked->color(), burned->color(), doneness * kDarkenShare));
  }
  if (AudioSource* sound = sizzlingSound.Get())
    sound->pitch = basePitch_ + doneness * kWarningPitchRise;
  if (ParticleSystem* particles = sizzlingParticle.Get()) {
    const bool smoking = cookValue >= kSmokeValue;
    particles->startColor = smoking ? kSmokeColor : steamColor_;
    particles->endSize = smoking ? steamEndSize_ * kSmokeGrowth : steamEndSize_;
    particles->rateOverTime = smoking ? steamRate_ * 2 : steamRate_;
  }
}

void Meat::ShowState(const char* name, Asset<Material> GameManager::*material) {
  SetInteractableName(name);
  // The player may be looking at this piece while its name changes.
  if (PlayerController* player = PlayerController::instance.Get()) player->UpdateHoverName();
  const GameManager* manager = GameManager::instance.Get();
  if (manager && meatRenderer_ && manager->*material)
    meatRenderer_->SetMaterial(manager->*material);
}

void Meat::StopSizzle() {
  if (AudioSource* sound = sizzlingSound.Get()) {
    sound->volume = 0;
    sound->Stop();
  }
}

}  // namespace diner
