#include "kitchen/meat.h"

#include "game/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "player/player_controller.h"

namespace diner {

namespace {
constexpr float kBurnedSizzleVolume = 0.25f;
}

DINER_REGISTER(Meat) {
  type.Base<GrabObject>()
      .Field("meatType", &Meat::meatType)
      .Field("cookValue", &Meat::cookValue)
      .Field("sizzlingParticle", &Meat::sizzlingParticle)
      .Field("sizzlingSound", &Meat::sizzlingSound)
      .State("sizzleVolume", &Meat::sizzleVolume_)
      .Operation("AddCookValue", &Meat::AddCookValue)
      .Operation("StopSizzle", &Meat::StopSizzle);
}

void Meat::SecondStart() {
  GrabObject::SecondStart();
  meatRenderer_ = Owner().GetComponentInChildren<MeshRenderer>(true);
  // The highlight covers the meat's own mesh only, not the sizzle's particles.
  allObjectMeshes.clear();
  if (meatRenderer_) allObjectMeshes.emplace_back(meatRenderer_.Get());
  if (AudioSource* sound = sizzlingSound.Get())
    sound->pitch += GetWorld().random.Range(-sizzlePitchRange_, sizzlePitchRange_);
}

void Meat::PressVirtual() {
  GrabObject::PressVirtual();
  StopSizzle();
}

void Meat::AddCookValue(float newValue) {
  cookValue += newValue;
  if (AudioSource* sound = sizzlingSound.Get()) {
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
    sizzleVolume_ = kBurnedSizzleVolume;
  }
}

void Meat::ShowState(const char* name, Asset<Material> GameManager::*material) {
  SetInteractableName(name);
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
