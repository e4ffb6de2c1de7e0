// SDL scancodes to our keys (layout independent: WASD stays where it is on any keyboard).
#pragma once

#include "platform/core/input.h"

namespace diner::detail {

// Key::None for scancodes the game does not use.
Key KeyFromScancode(int scancode);

}  // namespace diner::detail
