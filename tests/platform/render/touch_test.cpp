#include <gtest/gtest.h>

#include "platform/input/touch_controls.h"
#include "tests/platform/input/test_actions.h"
#include "tests/platform/render/render_fixture.h"

namespace diner {
namespace {

// Reads the input during the frame, as game code does (the state is reset after each frame).
class InputProbe : public Component {
 public:
  void Update() override {
    const Input& in = GetWorld().input;
    mouseX = in.GetAxis("Mouse X");
    mouseY = in.GetAxis("Mouse Y");
    primaryDown = in.GetMouseButtonDown(0);
    primaryUp = in.GetMouseButtonUp(0);
  }
  float mouseX = 0, mouseY = 0;
  bool primaryDown = false, primaryUp = false;
};

struct TouchWorld : RenderWorld {
  TouchWorld() {
    world.input.SetActions(kTestActions);
    root = world.CreateObject("Mobile");
    controls = root->AddComponent<TouchControls>();
    probe = world.CreateObject("Probe")->AddComponent<InputProbe>();
    world.Frame(1.0f / 60);  // lays the rig out for 1280x720
  }
  void Touch(int finger, TouchEvent::Phase phase, Vector2 at) {
    Service().HandleTouch({finger, phase, at});
  }
  GameObject* root;
  TouchControls* controls;
  InputProbe* probe;
};

using Phase = TouchEvent::Phase;

TEST(TouchRig, StickDrivesMovementAxesUntilReleased) {
  TouchWorld t;
  Input& in = t.world.input;
  EXPECT_FALSE(t.controls->Shown());
  t.Touch(1, Phase::Down, {200, 500});  // the first touch turns touch mode on
  EXPECT_TRUE(t.controls->Shown());
  t.Touch(1, Phase::Move, {200 + t.controls->Rig().StickRadius(), 500 - 200});
  t.world.Frame(1.0f / 60);
  EXPECT_GT(in.GetAxis("Horizontal"), 0.4f);
  EXPECT_GT(in.GetAxis("Vertical"), 0.8f);  // pushed up the screen: forward
  const Vector2 v = t.controls->Rig().StickValue();
  EXPECT_NEAR(v.Length(), 1, 1e-4f);  // deflection is capped at the rim
  t.Touch(1, Phase::Up, {200, 300});
  t.world.Frame(1.0f / 60);
  EXPECT_EQ(in.GetAxis("Horizontal"), 0);
  EXPECT_EQ(in.GetAxis("Vertical"), 0);
}

TEST(TouchRig, LookPadTurnsAndATapPressesThePrimaryButton) {
  TouchWorld t;
  Input& in = t.world.input;
  t.Touch(2, Phase::Down, {900, 300});
  t.Touch(2, Phase::Move, {930, 290});
  t.world.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(t.probe->mouseX, 3);  // 30 pixels at 0.1 per pixel
  EXPECT_FLOAT_EQ(t.probe->mouseY, 1);
  t.Touch(2, Phase::Up, {930, 290});  // it moved: no tap
  t.world.Frame(1.0f / 60);
  EXPECT_FALSE(t.probe->primaryDown);
  EXPECT_EQ(t.probe->mouseX, 0);

  t.Touch(3, Phase::Down, {1000, 200});
  t.Touch(3, Phase::Up, {1002, 201});
  t.world.Frame(1.0f / 60);
  EXPECT_TRUE(t.probe->primaryDown);
  EXPECT_EQ(in.PointerPosition(), Vector2(1002, 201));
  t.world.Frame(1.0f / 60);
  EXPECT_TRUE(t.probe->primaryUp);
  EXPECT_FALSE(in.GetMouseButton(0));
}

TEST(TouchRig, ButtonsHoldCrouchUseAndDropWhateverTheirKeys) {
  TouchWorld t;
  Input& in = t.world.input;
  ASSERT_EQ(in.bindings.Rebind(TestAction::Crouch, KeyBinding::OfKey(Key::C)), "");
  const TouchRig& rig = t.controls->Rig();
  struct Case {
    TouchButton button;
    bool (*held)(const Input&);
  } cases[] = {
      {TouchButton::Crouch, [](const Input& i) { return i.GetAction(TestAction::Crouch); }},
      {TouchButton::Use, [](const Input& i) { return i.GetAction(TestAction::Use); }},
      {TouchButton::Secondary, [](const Input& i) { return i.GetAction(TestAction::DropZoom); }},
  };
  int finger = 10;
  for (const Case& c : cases) {
    const Vector2 at = rig.ButtonCentre(c.button);
    t.Touch(finger, Phase::Down, at);
    t.world.Frame(1.0f / 60);
    EXPECT_TRUE(c.held(in)) << static_cast<int>(c.button);
    t.Touch(finger, Phase::Up, at);
    t.world.Frame(1.0f / 60);
    EXPECT_FALSE(c.held(in)) << static_cast<int>(c.button);
    ++finger;
  }
}

TEST(TouchRig, HiddenRootLetsGoAndIgnoresTouches) {
  TouchWorld t;
  Input& in = t.world.input;
  in.SetTouchMode(true);
  t.Touch(1, Phase::Down, t.controls->Rig().ButtonCentre(TouchButton::Crouch));
  t.Touch(2, Phase::Down, {200, 500});
  t.Touch(2, Phase::Move, {300, 500});
  t.world.Frame(1.0f / 60);
  ASSERT_TRUE(in.GetAction(TestAction::Crouch));
  t.root->SetActive(false);  // a screen hides the controls mid-press
  t.world.Frame(1.0f / 60);
  EXPECT_FALSE(in.GetAction(TestAction::Crouch));
  EXPECT_EQ(in.GetAxis("Horizontal"), 0);
  t.Touch(3, Phase::Down, {200, 500});
  t.Touch(3, Phase::Move, {300, 500});
  t.world.Frame(1.0f / 60);
  EXPECT_EQ(in.GetAxis("Horizontal"), 0);
}

TEST(TouchRig, WhileHiddenOneFingerIsThePointerUntilItLifts) {
  TouchWorld t;
  Input& in = t.world.input;
  in.SetTouchMode(true);
  t.root->SetActive(false);  // a menu is up
  t.world.Frame(1.0f / 60);
  t.Touch(1, Phase::Down, {200, 500});  // a left-half touch is no stick here
  t.Touch(2, Phase::Down, {640, 100});  // a second finger is not the pointer
  t.Touch(1, Phase::Up, {210, 505});    // a tap within one frame is a whole click
  t.world.Frame(1.0f / 60);
  EXPECT_TRUE(t.probe->primaryDown);
  EXPECT_TRUE(t.probe->primaryUp);
  EXPECT_EQ(in.PointerPosition(), Vector2(210, 505));
  EXPECT_EQ(in.GetAxis("Horizontal"), 0);

  t.Touch(2, Phase::Up, {640, 100});
  t.Touch(3, Phase::Down, {900, 300});
  t.world.Frame(1.0f / 60);
  ASSERT_TRUE(in.GetMouseButton(0));
  t.root->SetActive(true);  // the press started play: the rig comes up under the finger
  t.Touch(3, Phase::Up, {900, 300});
  t.world.Frame(1.0f / 60);
  EXPECT_TRUE(t.probe->primaryUp);
  EXPECT_FALSE(in.GetMouseButton(0));
  t.Touch(4, Phase::Down, {200, 500});  // fingers are the rig's again
  t.Touch(4, Phase::Move, {300, 500});
  t.world.Frame(1.0f / 60);
  EXPECT_GT(in.GetAxis("Horizontal"), 0);
  EXPECT_FALSE(in.GetMouseButton(0));
}

}  // namespace
}  // namespace diner
