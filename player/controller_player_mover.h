// Lets automation scripts' `teleport` and `aim` move the real player: a player that carries
// a PlayerController is placed and turned through it.
#pragma once

#include "platform/engine/player_mover.h"

namespace diner {

class ControllerPlayerMover final : public PlayerMover {
 public:
  // False for objects without a PlayerController (the next mover is asked).
  bool Teleport(GameObject& player, Vector3 position, std::optional<float> yaw) override;
  bool Aim(GameObject& player, Vector3 target) override;
};

}  // namespace diner
