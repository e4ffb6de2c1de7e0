/*
 * Drives sliders, a dropdown and scroll views through simulated pointer frames and direct calls,
 * then reads back values, rectangles and recorded events. Positions are canvas units with y
 * growing upward, so the expected numbers follow from the boxes the tests place. Layout results
 * settle during a frame, so the scroll tests run one before they measure heights. The last test
 * counts what the draw lists hold.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/vertical_layout.h"
#include "tests/platform/ui/ui_fixture.h"

namespace diner {
namespace {

TEST_F(UiTest, SliderClampsRoundsAndTellsOnlyRealChanges) {
  auto* slider = Box("Slider", 100, 100, 400, 40)->AddComponent<Slider>();
  slider->minValue = 0.1f;
  slider->maxValue = 2;
  std::vector<float> seen;
  slider->onValueChanged.Subscribe(*canvas, [&](float v) { seen.push_back(v); });

  slider->SetValue(5);
  slider->SetValue(7);  // clamps to the same value: no event
  slider->SetValue(-1);
  EXPECT_EQ(seen, (std::vector<float>{2.0f, 0.1f}));

  // The box spans x 100 to 500, so x = 400 is 300/400 of the way: 0.1 + 1.9 * 0.75 = 1.525.
  Frame(100 + 300, 120, true);  // three quarters along
  EXPECT_NEAR(slider->value, 0.1f + 1.9f * 0.75f, 1e-4);
  Frame(1000, 120, true);  // dragged past the end
  EXPECT_FLOAT_EQ(slider->value, 2);
  Frame(1000, 120, false);

  slider->wholeNumbers = true;
  slider->maxValue = 10;
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value, 4);
  slider->SetValueWithoutNotify(1);
  EXPECT_FLOAT_EQ(slider->value, 1);
  // Five events: 2 and 0.1 from the first calls, 1.525 and 2 from the drag, and 4 from rounding
  // 3.6. The silent setter adds none.
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(UiTest, SliderAuthoredCallsGetTheValue) {
  auto* slider = Box("Slider", 100, 100, 400, 40)->AddComponent<Slider>();
  GameObject* target = Box("Target", 0, 600, 10, 10);
  auto* rt = target->GetComponent<RectTransform>();
  // The call names its component and method as strings and leaves its own arguments empty, so the
  // height can only come from the slider's value; a maximum of 100 keeps 42 from being clamped.
  slider->onValueChangedCalls.calls.push_back(
      {target, "/Canvas/Target", "RectTransform", "SetHeight", {}});
  slider->maxValue = 100;
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(rt->Size().y, 42);
}

TEST_F(UiTest, DropdownOpensSelectsAndSwallowsThePressThatClosesIt) {
  GameObject* under = Box("Under", 100, 0, 400, 300);  // below the dropdown, where the list opens
  under->AddComponent<PointerJournal>()->journal = &journal;
  auto* dropdown = Box("Dropdown", 100, 300, 400, 50)->AddComponent<Dropdown>();
  dropdown->options = {"1920 x 1080 @ 60Hz", "1280 x 720 @ 60Hz", "800 x 600 @ 60Hz"};
  std::vector<int> seen;
  dropdown->onValueChanged.Subscribe(*canvas, [&](int v) { seen.push_back(v); });

  Click(200, 320);
  ASSERT_TRUE(dropdown->IsOpen());
  // Empties the journal, so the check below sees only what the selecting click caused.
  TakeJournal();
  // The list hangs from the control's bottom edge at y = 300 in rows of 50: the second covers 200
  // to 250, and 225 is its middle, which lies over Under as well.
  Click(200, 300 - 50 - 25);  // the second option
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(dropdown->value, 1);
  EXPECT_EQ(seen, std::vector<int>{1});
  EXPECT_EQ(TakeJournal(), std::vector<std::string>{}) << "the control below got nothing";

  Click(200, 320);
  Click(1500, 900);  // elsewhere: closes, selects nothing
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(seen.size(), 1u);
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->SelectedText(), "");
  // With no options left no index is valid, so the value falls back to 0.
  dropdown->SetValue(3);
  EXPECT_EQ(dropdown->value, 0);
}

// A console-like log: a scroll view over a content object that stacks wrapped lines.
class ScrollLogTest : public UiTest {
 protected:
  // The view covers y 100 to 500: content scrolled to its top ends at 500, content scrolled to its
  // bottom starts at 100.
  ScrollLogTest() { scroll = ScrollBox("View", 100, 100, 800, 400); }
  void AddLine(const std::string& text) {
    GameObject* line = Box("Line", 0, 0, 100, 10, &scroll->content->Owner());
    auto* label = line->AddComponent<Label>();
    label->fontSize = 20;
    label->text = text;
  }
  UiRect ContentRect() const { return scroll->content->Rect(); }
  // One frame with the pointer at (x, y) canvas units and the wheel turned.
  void Wheel(float x, float y, float notches) {
    // BeginFrame comes first so that the position and wheel belong to the frame about to run.
    // Input counts y from the top, so canvas y 300 becomes 780.
    world.input.BeginFrame();
    world.input.SetPointerPosition({x, 1080 - y});
    world.input.AddScroll(notches);
    world.Frame(1.0f / 60);
  }

  ScrollView* scroll = nullptr;
};

TEST_F(ScrollLogTest, TheLogStaysAtTheBottomAsLinesArrive) {
  for (int i = 0; i < 70; ++i)
    AddLine("<color=#FF0000>line</color> " + std::to_string(i));
  Frame(0, 0, false);
  EXPECT_NEAR(ContentRect().height, 70 * 20, 1e-3);
  EXPECT_FLOAT_EQ(ContentRect().YMax(), 500) << "starts at the top";

  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(ContentRect().y, 100, 1e-3);
  AddLine("a long line that wraps: " + std::string(300, 'x'));
  Frame(0, 0, false);
  EXPECT_GT(ContentRect().height, 71 * 20);
  EXPECT_NEAR(ContentRect().y, 100, 1e-3) << "still at the bottom";
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

// The layout arranges only when something it reads changed; each kind of change still shows
// in the next frame.
TEST_F(ScrollLogTest, EveryChangeALayoutReadsArrangesItAgain) {
  for (int i = 0; i < 3; ++i)
    AddLine("line " + std::to_string(i));
  Frame(0, 0, false);
  ASSERT_NEAR(ContentRect().height, 3 * 20, 1e-3);
  Frame(0, 0, false);
  EXPECT_NEAR(ContentRect().height, 3 * 20, 1e-3) << "nothing changed";

  const auto& lines = scroll->content->Owner().Children();
  auto* first = lines[0]->GetComponent<Label>();
  first->text = "a long line that wraps: " + std::string(300, 'x');
  Frame(0, 0, false);
  const float wrapped = ContentRect().height;
  // The two other lines take 40, so passing 80 means the first now needs more than two rows of 20.
  EXPECT_GT(wrapped, 4 * 20) << "a longer text";

  lines[1]->SetActive(false);
  Frame(0, 0, false);
  EXPECT_NEAR(ContentRect().height, wrapped - 20, 1e-3) << "a line switched off";
  lines[1]->SetActive(true);
  Frame(0, 0, false);
  EXPECT_NEAR(ContentRect().height, wrapped, 1e-3) << "and on again";

  lines[2]->GetComponent<Label>()->fontSize = 40;
  Frame(0, 0, false);
  EXPECT_NEAR(ContentRect().height, wrapped + 20, 1e-3) << "a bigger font";

  scroll->Owner().GetComponent<RectTransform>()->sizeDelta.x = 400;
  Frame(0, 0, false);
  const float narrow = ContentRect().height;
  EXPECT_GT(narrow, wrapped + 20 + 20) << "a narrower view wraps more";

  // The lines' parts, kept between frames, are looked up again when they change.
  GameObject* bare = Box("Bare", 0, 0, 100, 30, &scroll->content->Owner());
  Frame(0, 0, false);
  EXPECT_NEAR(ContentRect().height, narrow + 30, 1e-3) << "a line without text keeps its height";
  // The empty label counts as one row at its font size, 60, replacing the box's own 30.
  bare->AddComponent<Label>()->fontSize = 60;
  Frame(0, 0, false);
  EXPECT_NEAR(ContentRect().height, narrow + 60, 1e-3) << "a label added to it";
  world.Destroy(bare);
  Frame(0, 0, false);
  Frame(0, 0, false);  // destroyed at the end of the first
  EXPECT_NEAR(ContentRect().height, narrow, 1e-3) << "a line destroyed";
  lines[0]->SetParent(&canvas->Owner());
  Frame(0, 0, false);
  EXPECT_LT(ContentRect().height, narrow - 40) << "the wrapped line moved out";
}

TEST_F(ScrollLogTest, DraggingScrollsAndStopsAtTheEnds) {
  for (int i = 0; i < 40; ++i)
    AddLine("line " + std::to_string(i));
  Frame(0, 0, false);
  const float hidden = scroll->HiddenHeight();
  ASSERT_NEAR(hidden, 40 * 20 - 400, 1e-3);
  Frame(300, 300, true);
  // The frame before pressed and fixed the start; this one moves 100 of the hidden 400 units, so
  // the position drops from 1 to 0.75.
  Frame(300, 300 + hidden / 4, true);  // pull the content up a quarter of its reach
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-3);
  Frame(300, 3000, true);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  Frame(300, 3000, false);
  EXPECT_NEAR(ContentRect().y, 100, 1e-3);
}

TEST_F(ScrollLogTest, TheWheelScrollsOnlyWhileThePointerIsOverTheView) {
  for (int i = 0; i < 40; ++i)
    AddLine("line " + std::to_string(i));
  Frame(0, 0, false);
  const float hidden = scroll->HiddenHeight();
  Wheel(50, 50, -1);  // beside the view
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  Wheel(300, 300, -2);  // toward the player: further down the log
  // 1 is the top and 0 the bottom, so two notches down take two wheel steps, as a share of the
  // hidden height, off 1.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 2 * scroll->wheelStep / hidden, 1e-4);
  Wheel(300, 300, 100);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(UiTest, DrawListsHoldTheVisibleElementsOnly) {
  GameObject* panel = Box("Panel", 0, 0, 400, 400);
  panel->AddComponent<Image>();
  auto* label = Box("Text", 0, 0, 400, 100, panel)->AddComponent<Label>();
  label->text = "天 1";
  const int shown = ui->BuildDrawLists(1920, 1080);
  // Four per quad: the image gives 4 and the two glyphs 8, while the space gives nothing.
  EXPECT_EQ(shown, 4 + 2 * 4) << "one quad for the image, one per visible glyph";
  label->text = "<color=#00000000>天 1</color>";
  // Fully transparent text adds no quads, so the image's 4 remain. No frame runs in between: the
  // new text is read at the call.
  EXPECT_EQ(ui->BuildDrawLists(1920, 1080), 4);
  panel->SetActive(false);
  EXPECT_EQ(ui->BuildDrawLists(1920, 1080), 0);
}

}  // namespace
}  // namespace diner
