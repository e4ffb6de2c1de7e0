// The gamepad source: turns game-controller events (already translated to our buttons and
// axes, with the pad's id) into the input state. Pads may be plugged in and pulled out at
// any time; the first one plugged in is the one played with, and the next in line takes
// over when it goes. Pulling out the pad in use lets go of everything it held.
#pragma once

#include <vector>

#include "platform/core/input.h"

namespace diner {

class GamepadSource {
 public:
  explicit GamepadSource(Input& input) : input_(input) {}

  void OnAdded(int id);
  void OnRemoved(int id);
  // Sticks in [-1, 1] (y positive pushed down), triggers 0..1; other pads' events are ignored.
  void OnButton(int id, PadButton button, bool down);
  void OnAxis(int id, PadAxis axis, float value);
  // The pad played with; -1 when none is plugged in.
  int ActiveId() const { return pads_.empty() ? -1 : pads_.front(); }

 private:
  Input& input_;
  std::vector<int> pads_;  // plugged in, in the order they came
};

}  // namespace diner
