/*
 * Redraws the visible pieces at random on every enable and hides them on disable, while a press
 * only plays the sound and switches the whole object off.
 */
#include "customers/coins.h"

#include "audio/audio_object.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(Coins) {
  type.Base<Interactable>()
      .Field("coinObjects", &Coins::coinObjects)
      .Field("paperBill", &Coins::paperBill)
      .Field("moneyTakeSoundObject", &Coins::moneyTakeSoundObject);
}

void Coins::SecondStart() {
  GetChildMeshes();
}

void Coins::OnEnable() {
  Random& random = GetWorld().random;
  // Each piece is shown or hidden by its own coin toss; empty references are skipped.
  for (auto* pile : {&coinObjects, &paperBill})
    for (const Ref<GameObject>& piece : *pile)
      if (GameObject* object = piece.Get()) object->SetActive(random.Range(0, 2) == 0);
  // Without notes there is no valid index to draw.
  if (paperBill.empty()) return;
  const int note = random.Range(0, static_cast<int>(paperBill.size()));
  // The chosen note may already be showing, so this adds at most one.
  if (GameObject* object = paperBill[static_cast<size_t>(note)].Get()) object->SetActive(true);
}

void Coins::OnDisable() {
  for (auto* pile : {&coinObjects, &paperBill})
    for (const Ref<GameObject>& piece : *pile)
      if (GameObject* object = piece.Get()) object->SetActive(false);
}

void Coins::PressVirtual() {
  if (AudioObject* sound = moneyTakeSoundObject.Get()) sound->PlayAudioOnThisObject();
  Owner().SetActive(false);
}

}  // namespace diner
