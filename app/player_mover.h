// How automation places and aims the player (`teleport`, `aim`): through its PlayerController
// when it has one, so the controller's own view and speed follow; else by its transforms, for
// scenes without a controller (the object turns in yaw, its first child with a Camera, else
// its first child, in pitch).
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace diner {

class GameObject;

// Places `player` at `position` (world space), turned to `yaw` degrees when given.
void TeleportPlayer(GameObject& player, Vector3 position, std::optional<float> yaw);
// Turns the player's body (yaw) and view (pitch) so that it looks at `target`.
void AimPlayer(GameObject& player, Vector3 target);

}  // namespace diner
