/*
 * Drives the player in a test room through the shared PlayerController instance. Start clears the
 * global block; Update then polls input each frame for cursor changes and the focus key.
 */
#include "player/test_room_controls.h"

#include "game/input_actions.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

namespace diner {

DINER_REGISTER(TestRoomControls) {
  type.Base<Component>()
      .Field("focusTarget", &TestRoomControls::focusTarget)
      .Field("focusKey", &TestRoomControls::focusKey)
      .Field("focusTime", &TestRoomControls::focusTime);
}

void TestRoomControls::Start() {
  PlayerController::blockGlobal = false;
  // LockCursor(false) captures the cursor and true frees it.
  if (PlayerController* player = PlayerController::instance.Get()) player->LockCursor(false);
}

void TestRoomControls::Update() {
  PlayerController* player = PlayerController::instance.Get();
  if (!player) return;
  const Input& input = GetWorld().input;
  if (input.GetActionDown(InputAction::Pause)) player->LockCursor(true);
  // The visibility test keeps ordinary clicks during play from capturing again.
  if (input.CursorVisible() && input.GetActionDown(InputAction::Press)) player->LockCursor(false);
  // Looked up every frame, so a changed focusKey takes effect at once; Key::None disables the
  // focus.
  const Key key = KeyFromName(focusKey);
  if (key != Key::None && input.GetKeyDown(key))
    player->FocusAndRelease(focusTarget.Get(), focusTime);
}

}  // namespace diner
