// The gamepad's focus in menus: it appears on the top-left element, moves row by row and
// along a row, A clicks, left and right step a slider, a scroll view scrolls to what it
// reaches, and the mouse or play (a hidden cursor) takes it away.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "tests/platform/input/test_actions.h"
#include "tests/platform/ui/ui_fixture.h"

namespace diner {
namespace {

class PadFocusTest : public UiTest {
 protected:
  PadFocusTest() {
    world.input.SetActions(kTestActions);
    world.input.SetPadConnected(true);
  }
  Button* MakeButton(const std::string& name, float x, float y, GameObject* parent = nullptr) {
    auto* b = Box(name, x, y, 300, 80, parent)->AddComponent<Button>();
    b->clicked.Subscribe(*b, [this, name] { clicks.push_back(name); });
    return b;
  }
  // Taps a pad button over two frames, the pointer kept still.
  void Tap(PadButton button) {
    for (bool held : {true, false}) {
      world.input.BeginFrame();
      world.input.SetPadButtonState(button, held);
      world.Frame(1.0f / 60);
    }
  }
  std::string Focused() const {
    const GameObject* o = ui->PadFocused();
    return o ? o->Name() : "none";
  }
  std::vector<std::string> clicks;
};

TEST_F(PadFocusTest, MovesByRowsAndAlongThemClicksAndStepsASlider) {
  MakeButton("Top", 100, 800);
  MakeButton("Left", 100, 650);
  MakeButton("Right", 900, 680);  // a little off the row's centre line, still in the row
  MakeButton("Far", 400, 500);    // the next row, off to the side
  auto* slider = Box("Slider", 100, 350, 500, 40)->AddComponent<Slider>();
  slider->value = 0.5f;
  world.Frame(1.0f / 60);
  EXPECT_EQ(Focused(), "none");

  Tap(PadButton::DPadDown);  // the first press only shows the focus
  EXPECT_EQ(Focused(), "Top");
  const struct {
    PadButton press;
    const char* focused;
  } steps[] = {
      {PadButton::DPadDown, "Left"},   {PadButton::DPadRight, "Right"},
      {PadButton::DPadRight, "Right"},  // the end of the row: stays
      {PadButton::DPadLeft, "Left"},   {PadButton::DPadDown, "Far"},
      {PadButton::DPadDown, "Slider"}, {PadButton::DPadDown, "Slider"},
      {PadButton::DPadUp, "Far"},
  };
  for (const auto& s : steps) {
    Tap(s.press);
    EXPECT_EQ(Focused(), s.focused) << "after " << PadButtonName(s.press);
  }
  Tap(PadButton::A);
  EXPECT_EQ(clicks, std::vector<std::string>{"Far"});
  EXPECT_TRUE(world.Find("/Canvas/Far")->GetComponent<Button>()->IsPadFocused());

  Tap(PadButton::DPadDown);
  Tap(PadButton::DPadRight);  // on a slider, right steps it
  EXPECT_NEAR(slider->value, 0.55f, 1e-5f);
  Tap(PadButton::DPadLeft);
  Tap(PadButton::DPadLeft);
  EXPECT_NEAR(slider->value, 0.45f, 1e-5f);
  EXPECT_EQ(Focused(), "Slider");
}

TEST_F(PadFocusTest, TheMouseAndPlayTakeTheFocusAway) {
  MakeButton("Only", 100, 800);
  Tap(PadButton::DPadDown);
  ASSERT_EQ(Focused(), "Only");
  world.input.SetPointerPosition({900, 100});
  Tap(PadButton::B);
  EXPECT_EQ(Focused(), "none");

  Tap(PadButton::DPadDown);
  ASSERT_EQ(Focused(), "Only");
  world.input.SetCursorVisible(false);  // play: the pad walks, the d-pad is the game's
  world.input.BeginFrame();
  world.input.SetPadButtonState(PadButton::DPadUp, true);
  world.Frame(1.0f / 60);
  EXPECT_EQ(Focused(), "none");
  EXPECT_TRUE(world.input.GetPadButton(PadButton::DPadUp));
  EXPECT_TRUE(world.input.GetAction(TestAction::WalkForward));
}

TEST_F(PadFocusTest, AScrollViewScrollsToTheFocusedRow) {
  ScrollView* scroll = ScrollBox("View", 100, 100, 400, 400);
  for (int i = 0; i < 10; ++i)
    MakeButton("Row" + std::to_string(i), 0, 0, &scroll->content->Owner());
  world.Frame(1.0f / 60);
  ASSERT_GT(scroll->HiddenHeight(), 0);

  Tap(PadButton::DPadDown);
  EXPECT_EQ(Focused(), "Row0");
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);
  for (int i = 1; i < 10; ++i)
    Tap(PadButton::DPadDown);
  EXPECT_EQ(Focused(), "Row9");  // hidden below the view at first
  EXPECT_LT(scroll->VerticalNormalizedPosition(), 0.01f);
  Tap(PadButton::A);
  EXPECT_EQ(clicks, std::vector<std::string>{"Row9"});
}

}  // namespace
}  // namespace diner
