// The platform tests' own actions: the input mechanism with a small table, no game behind it.
// Walking by WASD (the arrow keys too while unbound), pointer buttons press and drop, E uses,
// left control crouches; the touch buttons hold crouch, use and drop.
#pragma once

#include "platform/core/input.h"

namespace diner {

enum class TestAction { WalkForward, WalkBack, WalkLeft, WalkRight, Press, DropZoom, Use, Crouch };

inline constexpr InputActionEntry kTestActionEntries[] = {
    {"forward", "Walk forward", KeyBinding::OfKey(Key::W), {PadButton::DPadUp}},
    {"back", "Walk back", KeyBinding::OfKey(Key::S), {PadButton::DPadDown}},
    {"left", "Walk left", KeyBinding::OfKey(Key::A), {PadButton::DPadLeft}},
    {"right", "Walk right", KeyBinding::OfKey(Key::D), {PadButton::DPadRight}},
    {"press", "Press", KeyBinding::OfMouse(0), {PadButton::A, PadButton::RightTrigger}},
    {"drop", "Drop", KeyBinding::OfMouse(1), {PadButton::LeftTrigger}},
    {"use", "Use", KeyBinding::OfKey(Key::E), {PadButton::X}},
    {"crouch", "Crouch", KeyBinding::OfKey(Key::LeftControl), {PadButton::B}},
};

inline constexpr InputActionTable kTestActions{
    kTestActionEntries,    TestAction::WalkForward, TestAction::WalkBack, TestAction::WalkLeft,
    TestAction::WalkRight, TestAction::Crouch,      TestAction::Use,      TestAction::DropZoom,
};

// An input state that knows the test actions.
struct TestInput : Input {
  TestInput() { SetActions(kTestActions); }
};

}  // namespace diner
