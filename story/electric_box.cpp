#include "story/electric_box.h"

#include <string>

#include "game/game_manager.h"
#include "game/reaction_controller.h"
#include "platform/core/type_builder.h"
#include "platform/render/mesh_renderer.h"

namespace diner {

DINER_REGISTER(ElectricBox) {
  type.Base<Interactable>()
      .Field("gameEnded", &ElectricBox::gameEnded)
      .Field("objectOne", &ElectricBox::objectOne)
      .Field("objectTwo", &ElectricBox::objectTwo)
      .Operation("SetGameEnded", &ElectricBox::SetGameEnded);
}

void ElectricBox::SecondStart() {
  allObjectMeshes = {Ref<Renderer>(objectOne.Get()), Ref<Renderer>(objectTwo.Get())};
}

void ElectricBox::PressVirtual() {
  const GameManager* game = GameManager::instance.Get();
  const int day = game ? game->currentDay : 0;
  RaiseReaction("TurnOnLights" + std::to_string(day));
  RaiseReaction("TurnOnLights");
  if (gameEnded) RaiseReaction("EndGameCutscene");
}

}  // namespace diner
