/*
 * Unblocks the player and captures the cursor at start, then flips the capture on each press of
 * Escape.
 */
#include "kitchen/station_room.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

namespace diner {

DINER_REGISTER(StationRoom) {
  type.Base<Component>().State("cursorFree", &StationRoom::cursorFree_);
}

void StationRoom::Start() {
  // The flag belongs to the class, not to a player, so a value set earlier would otherwise
  // persist.
  PlayerController::blockGlobal = false;
  if (PlayerController* player = PlayerController::instance.Get()) player->LockCursor(false);
}

void StationRoom::Update() {
  if (!GetWorld().input.GetKeyDown(Key::Escape)) return;
  cursorFree_ = !cursorFree_;
  if (PlayerController* player = PlayerController::instance.Get()) player->LockCursor(cursorFree_);
}

}  // namespace diner
