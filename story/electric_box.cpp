/*
 * Turns a press or a power cut into reactions and a timed swing of the handle. Both directions go
 * through TurnLever, which keeps a single motion in leverMotion_. The angle reached so far stays
 * in leverAngle_, where the next swing starts.
 */
#include "story/electric_box.h"

#include <string>

#include "game/game_manager.h"
#include "game/reaction_controller.h"
#include "platform/core/eased_motion.h"
#include "platform/core/type_builder.h"
#include "platform/render/mesh_renderer.h"

namespace diner {

DINER_REGISTER(ElectricBox) {
  type.Base<Interactable>()
      .Field("gameEnded", &ElectricBox::gameEnded)
      .Field("objectOne", &ElectricBox::objectOne)
      .Field("objectTwo", &ElectricBox::objectTwo)
      .Field("lever", &ElectricBox::lever)
      .Field("onAngle", &ElectricBox::onAngle)
      .Field("offAngle", &ElectricBox::offAngle)
      .State("leverAngle", &ElectricBox::LeverAngle)
      .Operation("SetGameEnded", &ElectricBox::SetGameEnded)
      .Operation("Trip", &ElectricBox::Trip);
}

void ElectricBox::SecondStart() {
  allObjectMeshes = {Ref<Renderer>(objectOne.Get()), Ref<Renderer>(objectTwo.Get())};
  TurnLever(onAngle, 0);
}

void ElectricBox::PressVirtual() {
  const GameManager* game = GameManager::instance.Get();
  const int day = game ? game->currentDay : 0;
  // On day 3 this raises "TurnOnLights3" and then the plain id; without a GameManager the day
  // counts as 0.
  RaiseReaction("TurnOnLights" + std::to_string(day));
  RaiseReaction("TurnOnLights");
  if (gameEnded) RaiseReaction("EndGameCutscene");
  TurnLever(onAngle, kPullTime);
}

void ElectricBox::Trip() {
  TurnLever(offAngle, kTripTime);
}

void ElectricBox::TurnLever(float angle, float seconds) {
  // The old swing is stopped first, or two motions would both write the angle.
  StopRoutine(leverMotion_);
  const float start = leverAngle_;
  Ref<GameObject> handle = lever;
  // Slow at both ends, as a hand pulls it.
  leverMotion_ =
      StartRoutine(EasedMotion(GetWorld(), seconds, [this, handle, start, angle](float t) {
        GameObject* object = handle.Get();
        if (!object) return false;
        // From 150 to 30 degrees, t = 0.25 gives a weight of 0.15625 and so 131.25 degrees; t =
        // 0.5 gives 90.
        leverAngle_ = start + (angle - start) * t * t * (3 - 2 * t);
        object->SetLocalEulerAngles({leverAngle_, 0, 0});
        return true;
      }));
}

}  // namespace diner
