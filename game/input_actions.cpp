#include "game/input_actions.h"

#include <iterator>

#include "platform/input/input_frame.h"

namespace diner {
namespace {

// In InputAction order. The pad: A or the right trigger presses, the left trigger drops and
// zooms, X uses, B crouches, Start pauses; the d-pad walks beside the left stick.
constexpr InputActionEntry kActions[] = {
    {"walkForward", "向前走 Walk forward", KeyBinding::OfKey(Key::W), {PadButton::DPadUp}},
    {"walkBack", "向后走 Walk back", KeyBinding::OfKey(Key::S), {PadButton::DPadDown}},
    {"walkLeft", "向左走 Walk left", KeyBinding::OfKey(Key::A), {PadButton::DPadLeft}},
    {"walkRight", "向右走 Walk right", KeyBinding::OfKey(Key::D), {PadButton::DPadRight}},
    {"press",
     "按下/投掷 Press, throw",
     KeyBinding::OfMouse(0),
     {PadButton::A, PadButton::RightTrigger}},
    {"dropZoom", "放下/放大 Drop, zoom", KeyBinding::OfMouse(1), {PadButton::LeftTrigger}},
    {"use", "使用 Use", KeyBinding::OfKey(Key::E), {PadButton::X, PadButton::RightShoulder}},
    {"crouch",
     "蹲下 Crouch",
     KeyBinding::OfKey(Key::LeftControl),
     {PadButton::B, PadButton::LeftStick}},
    {"pause", "暂停 Pause", KeyBinding::OfKey(Key::Escape), {PadButton::Start}},
    {"console", "控制台 Console", KeyBinding::OfKey(Key::BackQuote), {PadButton::Back}},
};
static_assert(std::size(kActions) == kInputActionCount);
// A recording keeps what the touch buttons hold for this many actions.
static_assert(kInputActionCount <= InputFrame::kActionFeeds);

constexpr InputActionTable kTable{
    kActions,
    InputAction::WalkForward,
    InputAction::WalkBack,
    InputAction::WalkLeft,
    InputAction::WalkRight,
    InputAction::Crouch,
    InputAction::Use,
    InputAction::DropZoom,
};

}  // namespace

DINER_INPUT_ACTIONS(kTable);

const InputActionTable& GameInputActions() {
  return kTable;
}

std::string_view ActionName(ActionId action) {
  const InputActionEntry* e = kTable.Find(action);
  return e ? e->name : "none";
}

std::string_view ActionLabel(ActionId action) {
  const InputActionEntry* e = kTable.Find(action);
  return e ? e->label : "";
}

}  // namespace diner
