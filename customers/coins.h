// Coins: the payment on the counter. Each time it appears it shows a fresh random pile of
// coins and at least one bank note; pressed, it plays the money sound and disappears.
#pragma once

#include <vector>

#include "interaction/interactable.h"

namespace diner {

class AudioObject;

class Coins : public Interactable {
  DINER_COMPONENT(Coins)

 public:
  //---- Authored ----------------------------------------------------------------------------------
  std::vector<Ref<GameObject>> coinObjects;  // the single coins
  std::vector<Ref<GameObject>> paperBill;    // the bank notes
  Ref<AudioObject> moneyTakeSoundObject;     // played when the money is taken

  // Highlights the whole pile.
  void SecondStart() override;
  // Takes the money.
  void PressVirtual() override;
  // A fresh random pile, one bank note at least.
  void OnEnable() override;
  // Everything hidden.
  void OnDisable() override;
};

}  // namespace diner
