/*
 * Matches script names exactly, case included, against constant tables of pad buttons and axes,
 * and separately reshapes stick positions.
 */
#include "platform/core/pad.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace diner {
namespace {

struct ButtonNameEntry {
  PadButton button;
  std::string_view name;
};

constexpr ButtonNameEntry kButtonNames[] = {
    {PadButton::A, "a"},
    {PadButton::B, "b"},
    {PadButton::X, "x"},
    {PadButton::Y, "y"},
    {PadButton::Back, "back"},
    {PadButton::Start, "start"},
    {PadButton::LeftStick, "leftstick"},
    {PadButton::RightStick, "rightstick"},
    {PadButton::LeftShoulder, "lb"},
    {PadButton::RightShoulder, "rb"},
    {PadButton::DPadUp, "dpup"},
    {PadButton::DPadDown, "dpdown"},
    {PadButton::DPadLeft, "dpleft"},
    {PadButton::DPadRight, "dpright"},
    {PadButton::LeftTrigger, "lt"},
    {PadButton::RightTrigger, "rt"},
};

// Must stay in PadAxis order, since PadAxisFromName casts the index found here to the enum.
constexpr std::string_view kAxisNames[] = {"leftx", "lefty", "rightx", "righty", "lt", "rt"};

}  // namespace

PadButton PadButtonFromName(std::string_view name) {
  for (const auto& e : kButtonNames)
    if (e.name == name) return e.button;
  return PadButton::None;
}

std::string_view PadButtonName(PadButton button) {
  for (const auto& e : kButtonNames)
    if (e.button == button) return e.name;
  // None and Count have no table entry, so both land here.
  return "none";
}

PadAxis PadAxisFromName(std::string_view name) {
  for (size_t i = 0; i < std::size(kAxisNames); ++i)
    if (kAxisNames[i] == name) return static_cast<PadAxis>(i);
  return PadAxis::Count;
}

Vector2 ApplyDeadZone(Vector2 stick, float deadZone) {
  if (!std::isfinite(stick.x) || !std::isfinite(stick.y)) return {};
  // The 0.95 cap keeps the divisor 1 - zone above zero.
  const float zone = Clamp(std::isfinite(deadZone) ? deadZone : 0.0f, 0.0f, 0.95f);
  const float length = stick.Length();
  // Also catches a centred stick when the zone is 0, before the division by length.
  if (length <= zone) return {};
  // With zone 0.2, (0.6, 0) gives 0.4 / 0.8 and returns (0.5, 0); a corner such as (1, 1) is
  // capped at length 1.
  const float scaled = std::min(1.0f, (length - zone) / (1 - zone));
  return stick * (scaled / length);
}

}  // namespace diner
