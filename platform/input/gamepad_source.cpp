/*
 * Keeps connected pads in order of arrival and passes on input from the front one only.
 */
#include "platform/input/gamepad_source.h"

#include <algorithm>

namespace diner {

void GamepadSource::OnAdded(int id) {
  // A repeated add must not list a pad twice, or one removal would leave it behind.
  if (std::find(pads_.begin(), pads_.end(), id) != pads_.end()) return;
  pads_.push_back(id);
  input_.SetPadConnected(true);
}

void GamepadSource::OnRemoved(int id) {
  const auto it = std::find(pads_.begin(), pads_.end(), id);
  if (it == pads_.end()) return;
  // Worked out before the erase, which invalidates the iterator.
  const bool active = it == pads_.begin();
  pads_.erase(it);
  if (!active) return;
  input_.SetPadConnected(false);  // releases what the pulled pad held
  // Connects again for the pad now in front.
  if (!pads_.empty()) input_.SetPadConnected(true);
}

void GamepadSource::OnButton(int id, PadButton button, bool down) {
  if (id == ActiveId()) input_.SetPadButtonState(button, down);
}

void GamepadSource::OnAxis(int id, PadAxis axis, float value) {
  if (id == ActiveId()) input_.SetPadAxis(axis, value);
}

}  // namespace diner
