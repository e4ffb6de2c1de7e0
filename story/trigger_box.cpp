/*
 * Raises an authored reaction when the player's own object enters the volume.
 */
#include "story/trigger_box.h"

#include "game/reaction_controller.h"
#include "platform/core/type_builder.h"
#include "platform/physics/collider.h"
#include "player/player_controller.h"

namespace diner {

DINER_REGISTER(TriggerBox) {
  type.Base<Component>()
      .Field("reactionName", &TriggerBox::reactionName)
      .Required({"reactionName"});
}

void TriggerBox::OnTriggerEnter(Collider& other) {
  const PlayerController* player = PlayerController::instance.Get();
  // Objects are compared by address, so a collider on a child object of the player does not count.
  if (!player || &other.Owner() != &player->Owner()) return;
  RaiseReaction(reactionName);
  Owner().SetActive(false);
}

}  // namespace diner
