/*
 * Checks the recorded form of one frame of input: captured from an Input, encoded to bytes,
 * decoded, and applied to another Input. One deliberately crowded input, built by BusyInput, feeds
 * the tests. They cover the full round trip, the shorter first-version layout, and the refusal of
 * truncated bytes or unsupported versions.
 */
#include "platform/input/input_frame.h"

#include <gtest/gtest.h>

#include "platform/core/byte_codec.h"
#include "platform/core/input.h"
#include "tests/platform/input/test_actions.h"

namespace diner {
namespace {

// Every kind of fed state, including a key tapped within one frame (down and up, not held)
// and one released and pressed again (held, down and up).
Input BusyInput() {
  TestInput in;
  in.SetKeyState(Key::W, true);
  in.SetKeyState(Key::E, true);
  in.SetKeyState(Key::E, false);
  // Held before BeginFrame, so that the release and the new press after it are both real changes
  // of state.
  in.SetKeyState(Key::LeftControl, true);
  in.BeginFrame();
  in.SetKeyState(Key::LeftControl, false);
  in.SetKeyState(Key::LeftControl, true);
  in.SetKeyState(Key::F9, true);
  in.SetButtonState(1, true);
  in.SetPointerPosition({640.5f, 12.25f});
  in.AddPointerDelta({-3, 7.5f});
  in.AddScroll(-1);
  in.AddTypedText("咖啡 ok");
  in.SetAxisOverride("Vertical", 0.75f);
  in.SetAxisOverride("Horizontal", -1);
  in.SetTouchMode(true);
  in.SetCursorLocked(true);
  in.SetCursorVisible(false);
  in.SetPadConnected(true);
  in.SetPadButtonState(PadButton::A, true);
  in.SetPadAxis(PadAxis::RightX, -0.5f);
  in.SetPadAxis(PadAxis::LeftTrigger, 0.9f);
  in.SetActionState(TestAction::Crouch, true);
  return in;
}

TEST(InputFrame, ABusyFrameSurvivesEncodeDecodeAndApplyUnchanged) {
  const Input original = BusyInput();
  const InputFrame frame = InputFrame::Capture(original);
  std::string bytes;
  frame.Encode(bytes);
  ByteReader in(bytes);
  InputFrame decoded;
  std::string error;
  ASSERT_TRUE(InputFrame::Decode(in, InputFrame::kVersion, decoded, error)) << error;
  // Decode must consume exactly what Encode wrote; a leftover byte would shift whatever follows
  // the frame in a longer stream.
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(decoded, frame);

  // Applied over an input that holds other keys, it reads exactly as the original did.
  TestInput replayed;
  // Neither this key nor the axis override below is in the recording. Apply has to replace the
  // target's state and not merge into it, or A would stay held and Mouse X would keep reading 4.
  replayed.SetKeyState(Key::A, true);
  replayed.SetAxisOverride("Mouse X", 4);
  decoded.Apply(replayed);
  EXPECT_EQ(InputFrame::Capture(replayed), frame);
  for (Key k : {Key::W, Key::E, Key::LeftControl, Key::F9, Key::A}) {
    SCOPED_TRACE(std::string(KeyName(k)));
    EXPECT_EQ(replayed.GetKey(k), original.GetKey(k));
    EXPECT_EQ(replayed.GetKeyDown(k), original.GetKeyDown(k));
    EXPECT_EQ(replayed.GetKeyUp(k), original.GetKeyUp(k));
  }
  EXPECT_EQ(replayed.GetAxis("Vertical"), original.GetAxis("Vertical"));
  EXPECT_EQ(replayed.GetAxis("Mouse X"), original.GetAxis("Mouse X"));
  EXPECT_TRUE(replayed.GetMouseButtonDown(1));
  EXPECT_EQ(replayed.TypedText(), "咖啡 ok");
  EXPECT_TRUE(replayed.CursorLocked());
  EXPECT_TRUE(replayed.PadConnected());
  EXPECT_TRUE(replayed.GetPadButtonDown(PadButton::A));
  // No button state was fed for the trigger: its axis value of 0.9 is what makes it read as
  // pressed.
  EXPECT_TRUE(replayed.GetPadButton(PadButton::LeftTrigger));
  EXPECT_EQ(replayed.GetPadAxis(PadAxis::RightX), original.GetPadAxis(PadAxis::RightX));
  EXPECT_TRUE(replayed.GetAction(TestAction::Crouch));
}

// Recordings made before the gamepad was recorded still load, with no pad.
TEST(InputFrame, AFirstVersionFrameReadsWithoutAPad) {
  InputFrame frame = InputFrame::Capture(BusyInput());
  std::string bytes;
  frame.Encode(bytes);
  // The part that version 1 lacks sits at the end of the encoding: one byte for the connection,
  // one per button, four per axis and one per action feed. Cutting it off gives the older layout,
  // and a field added to that tail must be added to this sum too.
  const size_t padBytes =
      1 + InputFrame::kPadButtons + 4 * InputFrame::kPadAxes + InputFrame::kActionFeeds;
  ByteReader in(std::string_view(bytes).substr(0, bytes.size() - padBytes));
  InputFrame decoded;
  std::string error;
  ASSERT_TRUE(InputFrame::Decode(in, 1, decoded, error)) << error;
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(decoded.padConnected);
  // A was pressed in the source frame, so a zero here shows that the older layout yields no pad
  // state.
  EXPECT_EQ(decoded.padButtons[static_cast<size_t>(PadButton::A)], 0);
  EXPECT_EQ(decoded.keys, frame.keys);
}

TEST(InputFrame, EveryCutOrBadVersionIsAnErrorNotACrash) {
  std::string bytes;
  InputFrame::Capture(BusyInput()).Encode(bytes);
  // Tries each proper prefix, from no bytes at all up to one byte short of the whole frame.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    ByteReader in(std::string_view(bytes).substr(0, cut));
    InputFrame f;
    std::string error;
    EXPECT_FALSE(InputFrame::Decode(in, InputFrame::kVersion, f, error)) << "cut at " << cut;
    EXPECT_FALSE(error.empty());
  }
  // The nearest versions outside the accepted range of 1 to kVersion. The bytes are complete here,
  // so the version alone causes the refusal, and the error has to name it.
  for (uint32_t version : {0u, InputFrame::kVersion + 1}) {
    ByteReader in(bytes);
    InputFrame f;
    std::string error;
    EXPECT_FALSE(InputFrame::Decode(in, version, f, error));
    EXPECT_NE(error.find("input format " + std::to_string(version)), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace diner
