/*
 * Drives the pointer over boxes on the fixture's canvas and compares the exact order of the events
 * they get. Journaled boxes write into one shared list, and TakeJournal empties it, so each
 * comparison covers just the events since the last take. The game probe records what the same
 * frames let through to the game, which shows whether the interface kept a press for itself.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/platform/ui/ui_fixture.h"

namespace diner {
namespace {

using Events = std::vector<std::string>;

TEST_F(UiTest, PressAndReleaseOverAnElementClickIt) {
  // The box covers x 100 to 300 and y 100 to 200, so the first frame at (50, 50) misses it and the
  // enter comes from the move.
  Journal(Box("A", 100, 100, 200, 100));
  Frame(50, 50, false);
  Frame(150, 150, false);
  EXPECT_EQ(TakeJournal(), (Events{"A:enter"}));
  Click(150, 150);
  EXPECT_EQ(TakeJournal(), (Events{"A:down", "A:up", "A:click"}));
  Frame(500, 500, false);
  EXPECT_EQ(TakeJournal(), (Events{"A:exit"}));
}

TEST_F(UiTest, ReleasingElsewhereEndsThePressWithoutAClick) {
  Journal(Box("A", 100, 100, 200, 100));
  Frame(150, 150, true);
  Frame(600, 600, true);
  // The pointer is still outside A, so the release gives the pressed element its up but no click.
  Frame(600, 600, false);
  EXPECT_EQ(TakeJournal(), (Events{"A:enter", "A:down", "A:exit", "A:drag", "A:up"}));
}

TEST_F(UiTest, DragReportsThePointerMovementWithYUp) {
  PointerJournal* a = Journal(Box("A", 100, 100, 200, 100));
  // The fixture passes window y as 1080 - y: 150 becomes 930 and 170 becomes 910, and the event
  // must turn that -20 back into +20.
  Frame(150, 150, true);
  Frame(160, 170, true);  // 10 right, 20 up in canvas units: window y went down by 20
  EXPECT_EQ(a->lastDelta, Vector2(10, 20));
  EXPECT_EQ(TakeJournal().back(), "A:drag");
}

TEST_F(UiTest, TheTopmostElementTakesThePointerAndPlainImagesShieldWhatIsBelow) {
  GameObject* a = Box("A", 100, 100, 200, 100);
  Journal(a);
  GameObject* b = Box("B", 150, 100, 200, 100);  // drawn after A, so on top where they overlap
  Journal(b);
  // A covers x 100 to 300 and B 150 to 350, so x = 200 lies on both and only B may report.
  Click(200, 150);
  EXPECT_EQ(TakeJournal(), (Events{"B:enter", "B:down", "B:up", "B:click"}));
  EXPECT_TRUE(ui->PointerOverInterface());

  // A panel over both: no events, and the game still sees the press.
  GameObject* panel = Box("Panel", 0, 0, 800, 800);
  // The image catches the hit, yet neither it nor an ancestor handles pointer events, so B is left
  // and the press counts as the game's.
  panel->AddComponent<Image>();
  Frame(200, 150, true);
  EXPECT_EQ(TakeJournal(), (Events{"B:exit"}));
  EXPECT_FALSE(ui->PointerOverInterface());
  EXPECT_TRUE(game->press);
}

TEST_F(UiTest, PressesOverControlsAreKeptFromTheGame) {
  Journal(Box("A", 100, 100, 200, 100));
  Frame(150, 150, true);
  EXPECT_FALSE(game->press);
  Frame(900, 900, true);  // a press that began on the interface stays its own
  EXPECT_FALSE(game->held);
  // The release frame ends the interface's hold on the button; without it the next frame would
  // continue the old press instead of starting a new one.
  Frame(900, 900, false);
  Frame(900, 900, true);
  EXPECT_TRUE(game->press);
}

TEST_F(UiTest, AHitOnAChildWithoutHandlersGoesToTheNearestAncestorWithOne) {
  GameObject* button = Box("Button", 100, 100, 300, 100);
  auto* b = button->AddComponent<Button>();
  GameObject* target = world.CreateObject("Target");
  // Its journal pointer stays null, so it writes no events and serves only as a counter.
  PointerJournal* counter = target->AddComponent<PointerJournal>();
  b->onClick.calls.push_back({target, "/Target", "PointerJournal", "Count", {}});
  GameObject* caption = Box("Caption", 0, 0, 300, 100, button);
  // The caption covers the whole button and takes the hit itself, so the click must climb to the
  // parent's Button.
  caption->AddComponent<Label>()->raycastTarget = true;

  Click(150, 150);
  EXPECT_EQ(counter->count, 1);
  EXPECT_TRUE(b->IsHovered());
  button->SetActive(false);
  Click(150, 150);
  EXPECT_EQ(counter->count, 1);
  EXPECT_EQ(ui->Hovered(), nullptr);
}

TEST_F(UiTest, FadeGroupsDecideWhetherTheirTreeCatchesThePointer) {
  GameObject* screen = Box("Screen", 0, 0, 1920, 1080);
  auto* fade = screen->AddComponent<FadeGroup>();
  Journal(Box("A", 100, 100, 200, 100, screen));
  GameObject* backdrop = Box("Backdrop", 0, 0, 1920, 1080);
  backdrop->AddComponent<FadeGroup>()->alpha = 0;  // an invisible full-screen black fade
  backdrop->AddComponent<Image>()->color = Color::Black();

  Frame(150, 150, true);
  EXPECT_EQ(TakeJournal(), Events{}) << "the fade lies over the screen and blocks it";
  EXPECT_TRUE(ui->PointerOverInterface()) << "a blocking fade keeps the press from the game";

  // Blocking depends on this flag, not on alpha: the backdrop blocked at alpha 0. The released
  // frame that follows lets the next one be a fresh press.
  backdrop->GetComponent<FadeGroup>()->blocksPointer = false;
  Frame(150, 150, false);
  Frame(150, 150, true);
  EXPECT_EQ(TakeJournal(), (Events{"A:enter", "A:down"}));

  fade->blocksPointer = false;
  // A still holds the press from the previous step. Now that its group lets the pointer through,
  // the release brings exit and up without a click.
  Frame(150, 150, false);
  Frame(150, 150, true);
  EXPECT_EQ(TakeJournal(), (Events{"A:exit", "A:up"}));
  EXPECT_TRUE(game->press);
}

TEST_F(UiTest, HigherSortOrderCanvasesGetThePointerFirst) {
  Journal(Box("Low", 0, 0, 500, 500));
  auto* top = world.CreateObject("Top")->AddComponent<Canvas>();
  top->sortOrder = 5;
  Journal(Box("High", 0, 0, 500, 500, &top->Owner()));
  // Both boxes cover (100, 100); order 5 against 1 decides for High.
  canvas->sortOrder = 1;
  Click(100, 100);
  EXPECT_EQ(TakeJournal(), (Events{"High:enter", "High:down", "High:up", "High:click"}));
}

TEST_F(UiTest, ALockedCursorRoutesNothing) {
  Journal(Box("A", 100, 100, 200, 100));
  Frame(150, 150, false);
  // Drops the enter event, so the next take shows only what locking the cursor causes.
  TakeJournal();
  world.input.SetCursorLocked(true);
  Click(150, 150);
  EXPECT_EQ(TakeJournal(), (Events{"A:exit"}));
  EXPECT_FALSE(ui->PointerOverInterface());
}

TEST_F(UiTest, CanvasScaleFollowsTheWindow) {
  world.screen.SetActual({1280, 720, 60}, false);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1280.0f / 1920.0f);
  GameObject* a = Box("A", 100, 100, 200, 100);
  Journal(a);
  const UiRect px = a->GetComponent<RectTransform>()->WindowRect();
  EXPECT_NEAR(px.x, 100 * 2.0f / 3, 1e-3);
  // The window rectangle is measured from the top: the box's upper edge is at 200 units, or 133.3
  // pixels at scale 2/3, giving 720 - 133.3 = 586.7.
  EXPECT_NEAR(px.y, 720 - 200 * 2.0f / 3, 1e-3);
  // Input is set directly because Frame flips y against a height of 1080, which does not fit this
  // 720-pixel window.
  world.input.BeginFrame();
  world.input.SetPointerPosition({px.x + 5, px.y + 5});
  world.Frame(1.0f / 60);
  EXPECT_EQ(ui->Hovered(), a);
}

}  // namespace
}  // namespace diner
