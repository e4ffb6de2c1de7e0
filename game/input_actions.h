// The game's input actions, in the order of their table: what each is called in stored keys
// and messages, what the player reads, and the keys and pad buttons it starts on. The engine
// is given the table (platform/core/input_bindings.h); game code passes these to
// Input::GetAction and its kin.
#pragma once

#include <string_view>

#include "platform/core/input_bindings.h"

namespace diner {

enum class InputAction {
  WalkForward,
  WalkBack,
  WalkLeft,
  WalkRight,
  Press,     // press what is under the view, throw what is held
  DropZoom,  // put down what is held; with empty hands, held: zoom
  Use,       // use what is held (squeeze a bottle)
  Crouch,
  Pause,    // also skips a dialog line and goes back in menus
  Console,  // the developer console
  Count
};

inline constexpr int kInputActionCount = static_cast<int>(InputAction::Count);

// The table the engine binds: every action above, the walking four and the touch buttons'.
const InputActionTable& GameInputActions();

// "walkForward", "press", "dropZoom", ...: the action's word in stored keys and messages;
// "none" for no action.
std::string_view ActionName(ActionId action);
// What the player reads: "向前走 Walk forward"; "" for no action.
std::string_view ActionLabel(ActionId action);

}  // namespace diner
