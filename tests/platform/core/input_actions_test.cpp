// Actions and the gamepad in the input state: the dead zone and the pad's look sensitivity,
// rebinding with its refusal of a taken key, the arrow keys that walk until bound, triggers
// as buttons, and pulling a pad out, which must let go of everything it held.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/input.h"
#include "platform/input/gamepad_source.h"
#include "tests/platform/input/test_actions.h"

namespace diner {
namespace {

TEST(PadLook, DeadZoneAndSensitivityShapeTheTurn) {
  struct Case {
    Vector2 stick;  // as SDL reports it: y positive pushed down
    float deadZone, sensitivity;
    Vector2 degreesPerSecond;  // x yaw right, y pitch up
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {{0.15f, 0}, 0.2f, 1, {0, 0}},       // inside the dead zone: a worn stick drifts
      {{0.2f, 0}, 0.2f, 1, {0, 0}},        // its edge is still nothing
      {{0.6f, 0}, 0.2f, 1, {70, 0}},       // half way past it: half speed
      {{1, 0}, 0.2f, 1, {140, 0}},         // full throw
      {{1, 0}, 0.2f, 2, {280, 0}},         // twice the sensitivity
      {{0, 1}, 0, 0.5f, {0, -70}},         // pushed down looks down
      {{-0.8f, -0.6f}, 0, 1, {-112, 84}},  // diagonal, full throw
      {{3, 0}, 0.2f, 1, {140, 0}},         // past full throw is clamped
      {{nan, 0}, 0.2f, 1, {0, 0}},         // garbage reads as centred
      {{1, 0}, 0.2f, nan, {0, 0}},         // and so does a garbage sensitivity
  };
  for (const Case& c : cases) {
    TestInput input;
    input.SetPadConnected(true);
    input.bindings.padDeadZone = c.deadZone;
    input.bindings.padSensitivity = c.sensitivity;
    input.SetPadAxis(PadAxis::RightX, c.stick.x);
    input.SetPadAxis(PadAxis::RightY, c.stick.y);
    const Vector2 look = input.PadLook(1);
    EXPECT_NEAR(look.x, c.degreesPerSecond.x, 1e-3f) << c.stick.x << ", " << c.stick.y;
    EXPECT_NEAR(look.y, c.degreesPerSecond.y, 1e-3f) << c.stick.x << ", " << c.stick.y;
  }
}

TEST(PadLook, LeftStickWalksThroughTheDeadZone) {
  TestInput input;
  input.SetPadConnected(true);
  input.SetPadAxis(PadAxis::LeftY, -0.6f);  // pushed forward
  EXPECT_NEAR(input.GetAxis("Vertical"), 0.5f, 1e-5f);
  input.SetPadAxis(PadAxis::LeftY, -0.1f);
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
  // The stick and a key add up, but never past full speed.
  input.SetPadAxis(PadAxis::LeftY, -1);
  input.SetKeyState(Key::W, true);
  EXPECT_EQ(input.GetAxis("Vertical"), 1);
}

TEST(InputBindings, RebindingRefusesAKeyAnotherActionHas) {
  TestInput input;
  InputBindings& b = input.bindings;
  EXPECT_EQ(b.Rebind(TestAction::Use, KeyBinding::OfKey(Key::F)), "");
  EXPECT_EQ(b.Rebind(TestAction::Use, KeyBinding::OfKey(Key::W)), "w is taken by Walk forward");
  EXPECT_EQ(b.Rebind(TestAction::Use, KeyBinding::OfMouse(0)), "mouse left is taken by Press");
  EXPECT_EQ(b.Rebind(TestAction::Press, KeyBinding::OfMouse(0)), "");  // its own: done
  EXPECT_NE(b.Rebind(TestAction::Use, KeyBinding()), "");
  EXPECT_EQ(b.Keys(TestAction::Use), KeyBinding::OfKey(Key::F));

  input.SetKeyState(Key::E, true);
  EXPECT_FALSE(input.GetAction(TestAction::Use));
  input.SetKeyState(Key::F, true);
  EXPECT_TRUE(input.GetActionDown(TestAction::Use));

  b.ResetToDefaults();
  EXPECT_EQ(b.Keys(TestAction::Use), KeyBinding::OfKey(Key::E));
  EXPECT_TRUE(input.GetAction(TestAction::Use));
}

TEST(InputBindings, ArrowKeysWalkUntilAnActionIsGivenThem) {
  TestInput input;
  input.SetKeyState(Key::Up, true);
  EXPECT_EQ(input.GetAxis("Vertical"), 1);
  ASSERT_EQ(input.bindings.Rebind(TestAction::Use, KeyBinding::OfKey(Key::Up)), "");
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
  EXPECT_TRUE(input.GetAction(TestAction::Use));
  // A rebound walk key walks; its old key does not.
  ASSERT_EQ(input.bindings.Rebind(TestAction::WalkLeft, KeyBinding::OfKey(Key::J)), "");
  input.SetKeyState(Key::A, true);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  input.SetKeyState(Key::J, true);
  EXPECT_EQ(input.GetAxis("Horizontal"), -1);
}

TEST(InputBindings, KeyCodesRoundTripAndJunkIsUnbound) {
  for (KeyBinding k : {KeyBinding::OfKey(Key::A), KeyBinding::OfKey(Key::F12),
                       KeyBinding::OfMouse(0), KeyBinding::OfMouse(2)})
    EXPECT_EQ(KeyBinding::FromCode(k.Code()), k) << k.Name();
  for (int junk : {0, -1, static_cast<int>(Key::Count), 999, 1003, 1 << 30})
    EXPECT_FALSE(KeyBinding::FromCode(junk).Bound()) << junk;
}

TEST(PadInput, AnActionIsUpOnlyOnceNothingBoundHoldsIt) {
  TestInput input;
  input.SetPadConnected(true);
  input.SetKeyState(Key::E, true);
  input.SetPadButtonState(PadButton::X, true);
  input.BeginFrame();
  input.SetPadButtonState(PadButton::X, false);
  EXPECT_FALSE(input.GetActionUp(TestAction::Use));
  EXPECT_TRUE(input.GetAction(TestAction::Use));
  input.BeginFrame();
  input.SetKeyState(Key::E, false);
  EXPECT_TRUE(input.GetActionUp(TestAction::Use));
}

TEST(PadInput, TriggersReadAsButtonsWithoutChatter) {
  TestInput input;
  input.SetPadConnected(true);
  const struct {
    float pull;
    bool held;
  } steps[] = {{0.4f, false}, {0.6f, true}, {0.4f, true}, {0.31f, true}, {0.2f, false}};
  for (const auto& s : steps) {
    input.SetPadAxis(PadAxis::LeftTrigger, s.pull);
    EXPECT_EQ(input.GetAction(TestAction::DropZoom), s.held) << s.pull;
  }
}

TEST(PadInput, PullingThePadOutLetsGoOfEverythingItHeld) {
  TestInput input;
  GamepadSource pads(input);
  pads.OnAdded(7);
  pads.OnButton(7, PadButton::B, true);
  pads.OnAxis(7, PadAxis::RightTrigger, 1);
  pads.OnAxis(7, PadAxis::LeftY, -1);
  pads.OnAxis(7, PadAxis::RightX, 1);
  input.BeginFrame();
  ASSERT_TRUE(input.GetAction(TestAction::Crouch));
  ASSERT_TRUE(input.GetAction(TestAction::Press));

  pads.OnRemoved(7);
  EXPECT_FALSE(input.PadConnected());
  EXPECT_TRUE(input.GetActionUp(TestAction::Crouch));  // a release the game can see
  EXPECT_TRUE(input.GetActionUp(TestAction::Press));
  EXPECT_FALSE(input.GetAction(TestAction::Crouch));
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
  EXPECT_EQ(input.PadLook(1).x, 0);
  input.BeginFrame();
  EXPECT_FALSE(input.GetActionUp(TestAction::Crouch));
}

TEST(PadInput, TheSecondPadTakesOverWhenTheFirstGoes) {
  TestInput input;
  GamepadSource pads(input);
  pads.OnAdded(1);
  pads.OnAdded(2);
  pads.OnAdded(2);  // SDL may report a pad twice
  pads.OnButton(2, PadButton::A, true);
  EXPECT_FALSE(input.GetPadButton(PadButton::A));  // not the pad played with
  pads.OnButton(1, PadButton::X, true);
  pads.OnRemoved(2);  // the other one goes: nothing changes
  EXPECT_TRUE(input.GetPadButton(PadButton::X));
  pads.OnAdded(2);
  pads.OnRemoved(1);
  EXPECT_TRUE(input.PadConnected());
  EXPECT_EQ(pads.ActiveId(), 2);
  EXPECT_FALSE(input.GetPadButton(PadButton::X));  // the first pad's hold is gone
  pads.OnButton(2, PadButton::A, true);
  EXPECT_TRUE(input.GetPadButton(PadButton::A));
  pads.OnRemoved(2);
  pads.OnRemoved(2);
  EXPECT_FALSE(input.PadConnected());
  EXPECT_EQ(pads.ActiveId(), -1);
}

}  // namespace
}  // namespace diner
