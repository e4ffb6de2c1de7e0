// The gamepad as the input state sees it: the buttons and axes of an Xbox-style layout (what
// SDL's game-controller interface reports for every pad it knows), their names in scripts,
// and the dead zone that keeps a worn stick from drifting.
#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace diner {

enum class PadButton {
  None,
  A,  // bottom face button
  B,  // right
  X,  // left
  Y,  // top
  Back,
  Start,
  LeftStick,  // stick clicks
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  LeftTrigger,  // a trigger pulled past half way reads as a button
  RightTrigger,
  Count
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// "a", "b", "start", "dpup", "lt", ...; PadButton::None when unknown.
PadButton PadButtonFromName(std::string_view name);
std::string_view PadButtonName(PadButton button);
// "leftx", "lefty", "rightx", "righty", "lt", "rt"; Count when unknown. Stick y is positive
// pushed down (SDL's sense); triggers run 0..1.
PadAxis PadAxisFromName(std::string_view name);

// A stick after its radial dead zone: zero inside `deadZone` (of the full throw), then
// rescaled so the edge of the dead zone is 0 and full throw is 1; length at most 1.
Vector2 ApplyDeadZone(Vector2 stick, float deadZone);

}  // namespace diner
