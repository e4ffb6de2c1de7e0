// SDL game-controller buttons and axes to ours.
#pragma once

#include "platform/core/pad.h"

namespace diner::detail {

// PadButton::None for buttons the game does not use (guide, paddles, touchpad).
PadButton PadButtonFromSdl(int button);
// PadAxis::Count for axes the game does not use.
PadAxis PadAxisFromSdl(int axis);
// SDL's axis value (-32768..32767) as -1..1.
float PadAxisValueFromSdl(int value);

}  // namespace diner::detail
