/*
 * Moves one frame of input between the live Input, a plain InputFrame and a string of bytes.
 * Capture and Apply mirror each other over the same members of Input, and Encode and Decode mirror
 * each other over the same byte order, so a change to one side of a pair needs its match on the
 * other. Decode checks counts and state bits as it goes, and its result is usable only when it
 * returns true.
 */
#include "platform/input/input_frame.h"

#include <algorithm>

#include "platform/core/byte_codec.h"
#include "platform/core/input.h"

namespace diner {
namespace {

// Packs three states into a number from 0 to 7: pressed this frame and still held is 1 + 2 = 3.
// Zero means nothing to record, which Capture uses to skip idle keys.
uint8_t Bits(bool held, bool down, bool up) {
  return static_cast<uint8_t>((held ? InputFrame::kHeld : 0) | (down ? InputFrame::kDown : 0) |
                              (up ? InputFrame::kUp : 0));
}

// A typed-text or axis-name run longer than this is not something a frame of play makes.
constexpr uint32_t kMaxText = 1 << 16;
// Bits of the single flags byte after the axis overrides: touch mode with a visible cursor is 1 +
// 4 = 5. Recordings hold these values, so renumbering them would misread older ones.
constexpr uint8_t kFlagTouch = 1, kFlagLocked = 2, kFlagVisible = 4;

}  // namespace

InputFrame InputFrame::Capture(const Input& input) {
  InputFrame f;
  // Index 0 is skipped to match Decode, which refuses a key numbered 0.
  for (size_t k = 1; k < input.keys_.size(); ++k) {
    const auto& s = input.keys_[k];
    if (const uint8_t bits = Bits(s.held, s.down, s.up))
      f.keys.emplace_back(static_cast<uint16_t>(k), bits);
  }
  for (size_t b = 0; b < 3; ++b) {
    const auto& s = input.buttons_[b];
    f.buttons[b] = Bits(s.held, s.down, s.up);
  }
  f.pointer = input.pointer_;
  f.pointerDelta = input.mouseDelta_;
  f.scroll = input.scroll_;
  f.typed = input.typed_;
  f.axisOverrides.assign(input.overrides_.begin(), input.overrides_.end());
  // A fixed order lets equal sets of overrides compare equal and encode to the same bytes,
  // whatever order Input keeps them in.
  std::sort(f.axisOverrides.begin(), f.axisOverrides.end());
  f.touchMode = input.touchMode_;
  f.cursorLocked = input.cursorLocked_;
  f.cursorVisible = input.cursorVisible_;
  f.padConnected = input.padConnected_;
  for (size_t b = 0; b < kPadButtons; ++b) {
    const auto& s = input.padButtons_[b];
    f.padButtons[b] = Bits(s.held, s.down, s.up);
  }
  for (size_t a = 0; a < kPadAxes; ++a)
    f.padAxes[a] = input.padAxes_[a];
  // A table shorter than the frame's ten slots leaves the rest at zero; feeds past the tenth are
  // not captured.
  for (size_t a = 0; a < std::min(kActionFeeds, input.actionFeeds_.size()); ++a) {
    const auto& s = input.actionFeeds_[a];
    f.actionFeeds[a] = Bits(s.held, s.down, s.up);
  }
  return f;
}

void InputFrame::Apply(Input& input) const {
  auto set = [](auto& s, uint8_t bits) {
    s.held = bits & kHeld;
    s.down = bits & kDown;
    s.up = bits & kUp;
  };
  // The frame lists only keys with a bit set, so every key is cleared first; otherwise one missing
  // from the list would keep its old state.
  for (auto& s : input.keys_)
    set(s, 0);
  for (const auto& [k, bits] : keys)
    if (k < input.keys_.size()) set(input.keys_[k], bits);
  for (size_t b = 0; b < 3; ++b)
    set(input.buttons_[b], buttons[b]);
  input.pointer_ = pointer;
  input.mouseDelta_ = pointerDelta;
  input.scroll_ = scroll;
  input.typed_ = typed;
  input.overrides_.clear();
  for (const auto& [axis, value] : axisOverrides)
    input.overrides_[axis] = value;
  input.touchMode_ = touchMode;
  input.cursorLocked_ = cursorLocked;
  input.cursorVisible_ = cursorVisible;
  input.padConnected_ = padConnected;
  for (size_t b = 0; b < kPadButtons; ++b)
    set(input.padButtons_[b], padButtons[b]);
  for (size_t a = 0; a < kPadAxes; ++a)
    input.padAxes_[a] = padAxes[a];
  // Runs over the input's own table, so feeds beyond the frame's slots are cleared instead of
  // keeping their old state.
  for (size_t a = 0; a < input.actionFeeds_.size(); ++a)
    set(input.actionFeeds_[a], a < kActionFeeds ? actionFeeds[a] : 0);
}

void InputFrame::Encode(std::string& out) const {
  ByteWriter w(out);
  w.U32(static_cast<uint32_t>(keys.size()));
  for (const auto& [k, bits] : keys) {
    w.U32(k);
    w.U8(bits);
  }
  for (uint8_t b : buttons)
    w.U8(b);
  for (float f : {pointer.x, pointer.y, pointerDelta.x, pointerDelta.y, scroll})
    w.F32(f);
  w.Text(typed);
  w.U32(static_cast<uint32_t>(axisOverrides.size()));
  for (const auto& [axis, value] : axisOverrides) {
    w.Text(axis);
    w.F32(value);
  }
  w.U8(static_cast<uint8_t>((touchMode ? kFlagTouch : 0) | (cursorLocked ? kFlagLocked : 0) |
                            (cursorVisible ? kFlagVisible : 0)));
  w.U8(padConnected ? 1 : 0);
  for (uint8_t b : padButtons)
    w.U8(b);
  for (float a : padAxes)
    w.F32(a);
  for (uint8_t b : actionFeeds)
    w.U8(b);
}

bool InputFrame::Decode(ByteReader& in, uint32_t version, InputFrame& out, std::string& error) {
  if (version < 1 || version > kVersion) {
    error = "input format " + std::to_string(version) + ", which this build does not read (it " +
            "reads 1 to " + std::to_string(kVersion) + ")";
    return false;
  }
  // Resets every field, so those an older version lacks hold their defaults and nothing carries
  // over from a reused frame.
  out = {};
  const uint32_t keyCount = in.U32();
  // Each key takes 5 bytes: a count beyond what is left is a corrupt file, not an allocation.
  if (!in.Ok() || keyCount > in.Remaining() / 5) {
    error = "its key count runs past the end";
    return false;
  }
  for (uint32_t i = 0; i < keyCount; ++i) {
    const uint32_t k = in.U32();
    const uint8_t bits = in.U8();
    // Checked before the cast to 16 bits, which would turn 65537 into key 1.
    if (k == 0 || k > 0xffff || bits > 7) {
      error = "it holds key " + std::to_string(k) + " with state " + std::to_string(bits);
      return false;
    }
    out.keys.emplace_back(static_cast<uint16_t>(k), bits);
  }
  for (uint8_t& b : out.buttons)
    b = in.U8();
  float* floats[] = {&out.pointer.x, &out.pointer.y, &out.pointerDelta.x, &out.pointerDelta.y,
                     &out.scroll};
  for (float* f : floats)
    *f = in.F32();
  const std::string_view typed = in.Text();
  // Asks for one byte more than is left to make the reader fail, so the Ok check after the next
  // count rejects the frame.
  if (typed.size() > kMaxText) in.Take(in.Remaining() + 1);
  out.typed = typed;
  const uint32_t overrideCount = in.U32();
  // Allows at least 8 bytes per override: with 20 bytes left, a count of 3 is refused before the
  // loop starts.
  if (!in.Ok() || overrideCount > in.Remaining() / 8) {
    error = "its axis count runs past the end";
    return false;
  }
  for (uint32_t i = 0; i < overrideCount; ++i) {
    const std::string_view axis = in.Text();
    const float value = in.F32();
    if (!in.Ok() || axis.size() > kMaxText) break;
    out.axisOverrides.emplace_back(std::string(axis), value);
  }
  const uint8_t flags = in.U8();
  out.touchMode = flags & kFlagTouch;
  out.cursorLocked = flags & kFlagLocked;
  out.cursorVisible = flags & kFlagVisible;
  // A version 1 frame ends at the flags byte; reading on would consume bytes that belong to
  // whatever follows it.
  if (version >= 2) {
    out.padConnected = in.U8() != 0;
    for (uint8_t& b : out.padButtons)
      b = in.U8();
    for (float& a : out.padAxes)
      a = in.F32();
    for (uint8_t& b : out.actionFeeds)
      b = in.U8();
  }
  // Covers the reads since the axis count, which are not checked one by one, and comes before the
  // state check so that a short frame is reported as short.
  if (!in.Ok()) {
    error = "it ends early";
    return false;
  }
  auto bitsValid = [&](const auto& states) {
    for (uint8_t b : states)
      if (b > 7) {
        error = "it holds a button state of " + std::to_string(b);
        return false;
      }
    return true;
  };
  // Stops at the first bad group, so `error` describes that one. Key states were already checked
  // as they were read.
  return bitsValid(out.buttons) && bitsValid(out.padButtons) && bitsValid(out.actionFeeds);
}

}  // namespace diner
