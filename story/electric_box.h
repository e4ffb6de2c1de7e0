// ElectricBox: the fuse box in the back. After a power cut the player presses it to bring the
// lights back: it raises "TurnOnLights<day>" and "TurnOnLights", and once the story has told it
// that the game has ended, "EndGameCutscene" as well. It stays usable. Its lever's handle shows
// the power: a power cut trips it down, a press pulls it back up, each turned on the handle's
// local X axis.
#pragma once

#include "interaction/interactable.h"
#include "platform/core/routine.h"

namespace diner {

class MeshRenderer;

class ElectricBox : public Interactable {
  DINER_COMPONENT(ElectricBox)

 public:
  bool gameEnded = false;       // a press also raises the end cut-scene
  Ref<MeshRenderer> objectOne;  // the two meshes the hover highlight moves
  Ref<MeshRenderer> objectTwo;
  Ref<GameObject> lever;  // the handle that turns; none: nothing turns
  float onAngle = 30;     // the handle's local X degrees with the power on (up)
  float offAngle = 150;   // and tripped by a power cut (down)

  static constexpr float kPullTime = 0.3f;   // seconds of the pull back up
  static constexpr float kTripTime = 0.12f;  // seconds of the drop when the power goes

  // The highlight moves exactly objectOne and objectTwo; the handle starts up.
  void SecondStart() override;
  void PressVirtual() override;
  void SetGameEnded(bool b) { gameEnded = b; }
  // The power went: the handle drops.
  void Trip();
  // The handle's angle as last turned, local X degrees.
  float LeverAngle() const { return leverAngle_; }

 private:
  void TurnLever(float angle, float seconds);

  RoutineHandle leverMotion_;
  float leverAngle_ = 0;
};

}  // namespace diner
