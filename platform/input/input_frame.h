// One frame of fed input as plain data: what the sources (keyboard and mouse, the touch rig,
// automation, the monkey) put into Input before the game reads it. Recordings store one per
// frame and replays put it back, so the game sees exactly what it saw.
//
// The byte form is versioned. To add state (a gamepad, say): add the field here, capture and
// apply it, append it at the end of Encode, bump kVersion, and in Decode read it only when
// the file's version has it, so older recordings still load.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/pad.h"

namespace diner {

class ByteReader;
class Input;

struct InputFrame {
  static constexpr uint32_t kVersion = 2;  // 2: the gamepad and held actions
  // Per key or button: bit 0 held, bit 1 went down, bit 2 came up this frame.
  static constexpr uint8_t kHeld = 1, kDown = 2, kUp = 4;

  std::vector<std::pair<uint16_t, uint8_t>> keys;            // keys with any bit set, by Key number
  uint8_t buttons[3] = {};                                   // primary, secondary, middle
  Vector2 pointer;                                           // pixels from the top left
  Vector2 pointerDelta;                                      // motion this frame, pixels
  float scroll = 0;                                          // wheel notches this frame
  std::string typed;                                         // UTF-8 typed this frame
  std::vector<std::pair<std::string, float>> axisOverrides;  // sorted by axis name
  bool touchMode = false;
  bool cursorLocked = false;
  bool cursorVisible = true;
  // From version 2.
  static constexpr size_t kPadButtons = static_cast<size_t>(PadButton::Count);
  static constexpr size_t kPadAxes = static_cast<size_t>(PadAxis::Count);
  bool padConnected = false;
  uint8_t padButtons[kPadButtons] = {};  // bits as for keys, by PadButton number
  float padAxes[kPadAxes] = {};          // sticks -1..1, triggers 0..1
  // Room for the actions a source holds itself, by ActionId; a table with more actions needs
  // a new version.
  static constexpr size_t kActionFeeds = 10;
  uint8_t actionFeeds[kActionFeeds] = {};

  static InputFrame Capture(const Input& input);
  // Replaces the fed state of `input` with this frame's (what the interface took this frame
  // is left alone: it is worked out again from the fed state).
  void Apply(Input& input) const;

  void Encode(std::string& out) const;
  // Reads a frame written by a codec of `version` (1 to kVersion); false with `error`.
  static bool Decode(ByteReader& in, uint32_t version, InputFrame& out, std::string& error);

  bool operator==(const InputFrame&) const = default;
};

}  // namespace diner
