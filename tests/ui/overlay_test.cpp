// The in-play overlay: the filled crosshair records whether the hover text is up.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/touch_controls.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "ui/touch_button_labels.h"
#include "ui/ui_controller.h"

namespace diner {
namespace {

// Builds by hand the few objects the overlay switches on and off, with no scene loaded. No test
// here runs a frame: each calls the controller directly and checks the immediate effect.
class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* canvas = world.CreateObject("Canvas");
    ui = canvas->AddComponent<UIController>();
    label = world.CreateObject("HoverText", canvas)->AddComponent<Label>();
    // The text and the fill both start hidden, so the record and what it describes agree before
    // the first call.
    label->Owner().SetActive(false);
    fill = world.CreateObject("CrosshairFill", canvas);
    fill->SetActive(false);
    ui->interactableInfoText = label;
    ui->crosshairFill = fill;
    ui->crosshair = world.CreateObject("Crosshair", canvas);
    ui->buttonsHint = world.CreateObject("ButtonsHint", canvas);
    ui->useButton = world.CreateObject("UseButton", canvas);
  }
  // Reads the label's own flag, whatever the state of its parents.
  bool TextUp() const { return label->Owner().ActiveSelf(); }

  // The pointers below refer to objects made in this world and are valid only as long as it lives.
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
  // The fill is still on, so this hide acts although the label is already hidden: it empties the
  // text and turns the fill off.
  ui->SetInteractableInfoTextActive(false);
  EXPECT_EQ(label->text, "");
  EXPECT_FALSE(fill->ActiveSelf());
}

// A forced hide also turns the fill off, so an ordinary hide after it finds nothing to do and must
// leave newly set content alone.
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

// What counts is whether the fill is active together with its parents. Under an inactive parent it
// never reads as up, so a repeated show brings back a text hidden from outside, unlike in
// ShowingTwiceActsOnce.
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
  // The cases share one controller, so each call must also switch off what the case before it left
  // on.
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

// The hover text goes just below a small item (its lowest point on screen), so it does not
// cover it; an item reaching far below the crosshair, or one above it, keeps the authored place.
TEST_F(OverlayTest, TheHoverTextSitsBelowASmallItem) {
  ui->Owner().AddComponent<Canvas>();
  RectTransform* rect = label->Owner().AddComponent<RectTransform>();
  // The authored place. The last three cases expect it again after the first two have moved the
  // label, so it has to be remembered and not read from the current position.
  rect->anchoredPosition = Vector2(0, -30);
  const float height = ui->Owner().GetComponent<Canvas>()->Rect().height;
  struct Case {
    float itemBottom;  // viewport, 0 the bottom edge
    float y;
  };
  // The crosshair is at 0.5 of the height. On a canvas 1000 high, an item bottom of 0.45 lies 50
  // below the centre, and 8 more of gap gives -58. For 0.49 the same sum gives -18, higher than
  // the authored -30, so -30 stays.
  for (const Case c : {Case{0.45f, -0.05f * height - 8}, Case{0.4f, -0.1f * height - 8},
                       Case{0.49f, -30}, Case{0.2f, -30}, Case{0.6f, -30}}) {
    SCOPED_TRACE(c.itemBottom);
    ui->PlaceInteractableInfoText(c.itemBottom);
    EXPECT_NEAR(rect->anchoredPosition.y, c.y, 1e-3);
  }
}

// The touch buttons carry their names, over the discs the rig lays out, only while shown.
TEST_F(OverlayTest, TouchButtonsAreLabelledWhileShown) {
  const Canvas* canvas = ui->Owner().AddComponent<Canvas>();
  TouchControls* touch = world.CreateObject("Mobile", &ui->Owner())->AddComponent<TouchControls>();
  GameObject* holder = world.CreateObject("TouchLabels", &ui->Owner());
  TouchButtonLabels* names = holder->AddComponent<TouchButtonLabels>();
  names->controls = touch;
  Label* labels[3];
  // The index pairs each label with its button: crouch, use, secondary here must match the order
  // of the buttons array below.
  for (int b = 0; b < 3; ++b) {
    GameObject* object = world.CreateObject("Name", holder);
    object->AddComponent<RectTransform>();
    labels[b] = object->AddComponent<Label>();
  }
  names->crouchLabel = labels[0];
  names->useLabel = labels[1];
  names->secondaryLabel = labels[2];

  world.input.SetTouchMode(false);
  // Called by hand, since no frame runs to do it.
  names->LateUpdate();
  for (const Label* l : labels)
    EXPECT_FALSE(l->Owner().ActiveSelf());
  world.input.SetTouchMode(true);
  names->LateUpdate();
  const TouchButton buttons[] = {TouchButton::Crouch, TouchButton::Use, TouchButton::Secondary};
  for (int b = 0; b < 3; ++b) {
    SCOPED_TRACE(b);
    EXPECT_TRUE(labels[b]->Owner().ActiveSelf());
    const Vector2 at = labels[b]->Owner().GetComponent<RectTransform>()->anchoredPosition;
    // The rig gives its centres in window coordinates and the label is placed in canvas ones, so
    // the centre is converted before the two are compared.
    const Vector2 want = canvas->WindowToCanvas(touch->Rig().ButtonCentre(buttons[b]));
    EXPECT_NEAR(at.x, want.x, 1e-3);
    EXPECT_NEAR(at.y, want.y, 1e-3);
  }
}

TEST_F(OverlayTest, MissingReferencesAreSkipped) {
  // None of this controller's references are set, so the calls below pass simply by returning.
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
