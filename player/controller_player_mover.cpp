/*
 * Hands a scripted teleport or aim to the PlayerController on the given object, and answers false
 * when there is none.
 */
#include "player/controller_player_mover.h"

#include "platform/core/game_object.h"
#include "player/player_controller.h"

namespace diner {

DINER_PLAYER_MOVER(ControllerPlayerMover);

bool ControllerPlayerMover::Teleport(GameObject& player, Vector3 position,
                                     std::optional<float> yaw) {
  PlayerController* controller = player.GetComponent<PlayerController>();
  if (!controller) return false;
  // With no yaw given, the player keeps its present heading, read as the y angle in degrees.
  controller->Teleport(position, yaw.value_or(player.EulerAngles().y));
  return true;
}

bool ControllerPlayerMover::Aim(GameObject& player, Vector3 target) {
  PlayerController* controller = player.GetComponent<PlayerController>();
  if (!controller) return false;
  controller->AimAt(target);
  return true;
}

}  // namespace diner
