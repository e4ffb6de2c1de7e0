// The pointer's hit list is kept from frame to frame: every change under a pointer that holds
// still must reach it, as if the tree were walked again.
#include <gtest/gtest.h>

#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/platform/ui/ui_fixture.h"

namespace diner {
namespace {

using Events = std::vector<std::string>;

TEST_F(UiTest, AStillPointerSeesElementsShownHiddenAndSwitchedUnderIt) {
  Journal(Box("A", 100, 100, 200, 100));
  GameObject* b = Box("B", 100, 100, 200, 100);
  Journal(b);
  b->SetActive(false);
  Frame(150, 150, false);
  Frame(150, 150, false);
  EXPECT_EQ(TakeJournal(), (Events{"A:enter"}));

  b->SetActive(true);
  Frame(150, 150, false);
  EXPECT_EQ(TakeJournal(), (Events{"A:exit", "B:enter"}));
  b->GetComponent<PointerJournal>()->SetEnabled(false);
  Frame(150, 150, false);
  EXPECT_EQ(TakeJournal(), (Events{"A:enter"})) << "B without a handler catches nothing";

  // A caption that starts catching the pointer shields A, as a plain image does.
  GameObject* caption = Box("Caption", 100, 100, 200, 100);
  auto* label = caption->AddComponent<Label>();
  Frame(150, 150, false);
  EXPECT_EQ(TakeJournal(), Events{});
  label->raycastTarget = true;
  Frame(150, 150, false);
  EXPECT_EQ(TakeJournal(), (Events{"A:exit"}));
  EXPECT_FALSE(ui->PointerOverInterface());
}

TEST_F(UiTest, AStillPointerFollowsElementsMovedByCodeALayoutOrTheWindow) {
  GameObject* a = Box("A", 100, 100, 200, 100);
  Journal(a);
  Frame(150, 150, false);
  Frame(150, 150, false);
  EXPECT_TRUE(ui->PointerOverInterface()) << "a frame with nothing new still takes the pointer";
  a->GetComponent<RectTransform>()->anchoredPosition.x = 400;
  Frame(150, 150, false);
  EXPECT_EQ(TakeJournal(), (Events{"A:enter", "A:exit"}));
  EXPECT_FALSE(ui->PointerOverInterface());

  // A column whose first row grows: the second row slides down under the pointer.
  GameObject* column = Box("Column", 1000, 0, 400, 1000);
  column->AddComponent<VerticalLayout>()->labelHeights = false;
  GameObject* first = Box("First", 0, 0, 400, 100, column);
  Journal(Box("Second", 0, 0, 400, 100, column));
  Frame(1100, 850, false);  // 150 below the column's top: in the second row
  EXPECT_EQ(TakeJournal(), (Events{"Second:enter"}));
  first->GetComponent<RectTransform>()->sizeDelta.y = 300;
  Frame(1100, 850, false);
  EXPECT_EQ(TakeJournal(), (Events{"Second:exit"}));

  // The window shrinks: canvas units grow under the same pixel.
  a->GetComponent<RectTransform>()->anchoredPosition.x = 100;
  Frame(150, 1080 - 930, false);  // window pixel (150, 930)
  EXPECT_EQ(TakeJournal(), (Events{"A:enter"}));
  world.screen.SetActual({960, 540, 60}, false);
  world.input.BeginFrame();
  world.Frame(1.0f / 60);
  EXPECT_EQ(TakeJournal(), (Events{"A:exit"})) << "the same pixel lies elsewhere on the canvas";
}

TEST_F(UiTest, AStillPointerSeesTheScrolledLines) {
  ScrollView* scroll = ScrollBox("Log", 100, 100, 400, 200);
  GameObject* content = &scroll->content->Owner();
  for (int i = 0; i < 6; ++i)
    Journal(Box("Line" + std::to_string(i), 0, 0, 400, 100, content))
        ->Owner()
        .AddComponent<Image>();
  Frame(150, 250, false);  // 50 below the view's top: line 0 at the top
  EXPECT_EQ(TakeJournal(), (Events{"Line0:enter"}));
  scroll->SetVerticalNormalizedPosition(0);  // the bottom: lines 4 and 5 show
  Frame(150, 250, false);
  EXPECT_EQ(TakeJournal(), (Events{"Line0:exit", "Line4:enter"}));
  scroll->SetVerticalNormalizedPosition(1);  // the top again: line 2 hangs below the view
  Frame(150, 50, false);
  EXPECT_EQ(TakeJournal(), (Events{"Line4:exit"}));
  EXPECT_EQ(ui->Hovered(), nullptr) << "clipped lines catch nothing";
}

TEST_F(UiTest, AnElementDestroyedUnderThePointerLeavesNothingBehind) {
  GameObject* below = Box("Below", 0, 0, 800, 800);
  Journal(below);
  GameObject* a = Box("A", 100, 100, 200, 100);
  Journal(a);
  Frame(150, 150, true);  // hovered and pressed
  ASSERT_EQ(ui->Hovered(), a);
  ASSERT_EQ(ui->Pressed(), a);
  TakeJournal();
  world.Destroy(a);
  Frame(150, 150, true);
  EXPECT_EQ(ui->Hovered(), below) << "marked for destruction: out of the list at once";
  EXPECT_EQ(ui->Pressed(), nullptr) << "destroyed at the end of that frame";
  Frame(150, 150, true);
  Frame(150, 150, false);
  EXPECT_EQ(TakeJournal(), (Events{"A:exit", "Below:enter"}));
  world.Destroy(below);
  Frame(150, 150, false);
  Frame(150, 150, false);
  EXPECT_EQ(ui->Hovered(), nullptr);
}

TEST_F(UiTest, AScreenOpenedOverAnotherTakesTheStillPointer) {
  Journal(Box("Menu", 0, 0, 1920, 1080));
  Frame(500, 500, false);
  EXPECT_EQ(TakeJournal(), (Events{"Menu:enter"}));
  // A settings screen on the same canvas, then a dialog on a canvas of its own above it.
  GameObject* settings = Box("Settings", 200, 200, 800, 600);
  Journal(settings);
  Frame(500, 500, false);
  EXPECT_EQ(TakeJournal(), (Events{"Menu:exit", "Settings:enter"}));
  auto* top = world.CreateObject("Top")->AddComponent<Canvas>();
  top->sortOrder = 3;
  Journal(Box("Dialog", 400, 400, 200, 200, &top->Owner()));
  Frame(500, 500, false);
  EXPECT_EQ(TakeJournal(), (Events{"Settings:exit", "Dialog:enter"}));
  top->sortOrder = -1;  // sent behind the first canvas
  Frame(500, 500, false);
  EXPECT_EQ(TakeJournal(), (Events{"Dialog:exit", "Settings:enter"}));
  settings->SetActive(false);  // closed: it hears nothing more
  Frame(500, 500, false);
  EXPECT_EQ(TakeJournal(), (Events{"Menu:enter"}));
}

TEST_F(UiTest, AfterADropdownListClosesTheStillPointerHoversAgain) {
  GameObject* a = Box("A", 100, 100, 200, 100);
  Journal(a);
  auto* dropdown = Box("Choice", 1000, 500, 300, 60)->AddComponent<Dropdown>();
  dropdown->AddOptions({"one", "two"});
  Frame(150, 150, false);
  EXPECT_EQ(ui->Hovered(), a);
  dropdown->Open();
  Frame(150, 150, false);
  EXPECT_EQ(TakeJournal(), (Events{"A:enter", "A:exit"})) << "the open list shuts out the rest";
  Frame(150, 150, true);  // a press elsewhere closes it and is swallowed
  Frame(150, 150, false);
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(TakeJournal(), Events{});
  Frame(150, 150, false);
  EXPECT_EQ(TakeJournal(), (Events{"A:enter"}));
}

}  // namespace
}  // namespace diner
