// ElectricBox: the fuse box in the back. After a power cut the player presses it to bring the
// lights back: it raises "TurnOnLights<day>" and "TurnOnLights", and once the story has told it
// that the game has ended, "EndGameCutscene" as well. It stays usable.
#pragma once

#include "interaction/interactable.h"

namespace diner {

class MeshRenderer;

class ElectricBox : public Interactable {
  DINER_COMPONENT(ElectricBox)

 public:
  bool gameEnded = false;       // a press also raises the end cut-scene
  Ref<MeshRenderer> objectOne;  // the two meshes the hover highlight moves
  Ref<MeshRenderer> objectTwo;

  // The highlight moves exactly objectOne and objectTwo.
  void SecondStart() override;
  void PressVirtual() override;
  void SetGameEnded(bool b) { gameEnded = b; }
};

}  // namespace diner
