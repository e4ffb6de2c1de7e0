/*
 * Keeps the bun's record and turns squeezing into sauce. Ketchup and mustard share AddSauce, which
 * gets references to the value and flag of one sauce, so the two fill up independently.
 */
#include "kitchen/bun.h"

#include "audio/audio_controller.h"
#include "platform/core/type_builder.h"
#include "platform/render/mesh_renderer.h"

namespace diner {

DINER_REGISTER(Bun) {
  type.Base<GrabObject>()
      .Field("meatType", &Bun::meatType)
      .Field("bunSkinMesh", &Bun::bunSkinMesh)
      .Field("hasCheddar", &Bun::hasCheddar)
      .Field("hasLettuce", &Bun::hasLettuce)
      .Field("hasKetchup", &Bun::hasKetchup)
      .Field("hasMustard", &Bun::hasMustard)
      .Field("ketchupValue", &Bun::ketchupValue)
      .Field("mustardValue", &Bun::mustardValue)
      .Field("ketchupObj", &Bun::ketchupObj)
      .Field("mustardObj", &Bun::mustardObj)
      .Field("lettuceObj", &Bun::lettuceObj)
      .Operation("AddKetchupValue", &Bun::AddKetchupValue)
      .Operation("AddMustardValue", &Bun::AddMustardValue);
}

void Bun::AddKetchupValue() {
  AddSauce(ketchupValue, hasKetchup, ketchupObj.Get());
}

void Bun::AddMustardValue() {
  AddSauce(mustardValue, hasMustard, mustardObj.Get());
}

void Bun::AddSauce(float& value, bool& has, GameObject* shown) {
  // Single precision on purpose: 40 steps of 0.2 stay just under 8, so the 41st counts.
  value += sauceStep_;
  // The comparison is strict: a value of exactly 8 does not count yet. With the flag set, later
  // frames still add to the value, but the sound and the sauce object are not triggered again.
  if (has || !(value > sauceFull_)) return;
  has = true;
  if (AudioController* audio = AudioController::instance.Get())
    audio->SpawnCombineSoundAtPos(Owner().Position());
  value = sauceFull_;
  if (shown) shown->SetActive(true);
}

}  // namespace diner
