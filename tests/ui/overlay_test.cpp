// The in-play overlay: the filled crosshair records whether the hover text is up.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "ui/ui_controller.h"

namespace diner {
namespace {

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* canvas = world.CreateObject("Canvas");
    ui = canvas->AddComponent<UIController>();
    label = world.CreateObject("HoverText", canvas)->AddComponent<Label>();
    label->Owner().SetActive(false);
    fill = world.CreateObject("CrosshairFill", canvas);
    fill->SetActive(false);
    ui->interactableInfoText = label;
    ui->crosshairFill = fill;
    ui->crosshair = world.CreateObject("Crosshair", canvas);
    ui->buttonsHint = world.CreateObject("ButtonsHint", canvas);
    ui->useButton = world.CreateObject("UseButton", canvas);
  }
  bool TextUp() const { return label->Owner().ActiveSelf(); }

  World world;
  UIController* ui = nullptr;
  Label* label = nullptr;
  GameObject* fill = nullptr;
};

TEST_F(OverlayTest, ShowingTwiceActsOnce) {
  EXPECT_EQ(UIController::instance.Get(), ui);
  ui->SetInteractableInfoText("烤熟的汉堡");
  EXPECT_FALSE(TextUp());  // content only
  ui->SetInteractableInfoTextActive(true);
  EXPECT_TRUE(TextUp());
  EXPECT_TRUE(fill->ActiveSelf());
  label->Owner().SetActive(false);  // someone hid the text behind the overlay's back
  ui->SetInteractableInfoTextActive(true);
  EXPECT_FALSE(TextUp());  // the fill says it is up: nothing happens
  ui->SetInteractableInfoTextActive(false);
  EXPECT_EQ(label->text, "");
  EXPECT_FALSE(fill->ActiveSelf());
}

TEST_F(OverlayTest, AfterAForcedHideOnlyShowingActs) {
  ui->SetInteractableInfoText("bell");
  ui->SetInteractableInfoTextActive(true);
  ui->ForceDisableInteractText();
  EXPECT_FALSE(TextUp());
  EXPECT_FALSE(fill->ActiveSelf());
  EXPECT_EQ(label->text, "");
  ui->SetInteractableInfoText("phone");
  ui->SetInteractableInfoTextActive(false);  // already hidden: the text stays
  EXPECT_EQ(label->text, "phone");
  ui->SetInteractableInfoTextActive(true);
  EXPECT_TRUE(TextUp());
  EXPECT_TRUE(fill->ActiveSelf());
}

TEST_F(OverlayTest, AnInactiveParentOfTheFillMakesEveryShowAct) {
  GameObject* parent = world.CreateObject("Hidden");
  fill->SetParent(parent, false);
  parent->SetActive(false);
  ui->SetInteractableInfoTextActive(true);
  EXPECT_TRUE(TextUp());
  label->Owner().SetActive(false);
  ui->SetInteractableInfoTextActive(true);
  EXPECT_TRUE(TextUp());
}

TEST_F(OverlayTest, HintPanelAndUseButtonFollowTheirFlags) {
  struct Case {
    bool hint, use;
  };
  for (const Case c :
       {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
    ui->SetButtonsHint(c.hint, c.use);
    EXPECT_EQ(ui->buttonsHint->ActiveSelf(), c.hint);
    EXPECT_EQ(ui->useButton->ActiveSelf(), c.use);
  }
  ui->SetCrosshair(false);
  EXPECT_FALSE(ui->crosshair->ActiveSelf());
  ui->SetCrosshairFill(true);
  EXPECT_TRUE(fill->ActiveSelf());
}

TEST_F(OverlayTest, MissingReferencesAreSkipped) {
  UIController* bare = world.CreateObject("Bare")->AddComponent<UIController>();
  bare->SetInteractableInfoText("x");
  bare->SetInteractableInfoTextActive(true);
  bare->ForceDisableInteractText();
  bare->SetButtonsHint(true, true);
  bare->SetCrosshair(true);
  EXPECT_EQ(UIController::instance.Get(), bare);  // the newest manager is the one published
}

}  // namespace
}  // namespace diner
