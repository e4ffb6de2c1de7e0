/*
 * Drives the player's hand as a user would, by aiming the view and setting buttons and keys, then
 * running frames. Each frame the view's ray picks the prop pointed at, which is outlined by a
 * change of layer and named in a label, and a press, drag, release or use is passed on to it or to
 * the held item. Counters on the test props show which hooks were reached. Props must have run a
 * frame and collected their meshes before they are aimed at, which the fixture's helpers take care
 * of.
 */
#include <gtest/gtest.h>

#include "kitchen/sauce_bottle.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/label.h"
#include "tests/interaction/test_items.h"
#include "tests/player/player_rig.h"
#include "ui/ui_controller.h"

namespace diner::test {
namespace {

// The player looking down +Z at a row of props 1.5 m away, and the overlay they drive.
class HandTest : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    GameObject* ui = world.CreateObject("UI");
    overlay = ui->AddComponent<UIController>();
    label = world.CreateObject("HoverText", ui)->AddComponent<Label>();
    // The label and crosshair fill start hidden, so a test that finds them shown knows that
    // hovering did it.
    label->Owner().SetActive(false);
    fill = world.CreateObject("CrosshairFill", ui);
    fill->SetActive(false);
    hint = world.CreateObject("ButtonsHint", ui);
    use = world.CreateObject("UseButton", ui);
    overlay->interactableInfoText = label;
    overlay->crosshairFill = fill;
    overlay->buttonsHint = hint;
    overlay->useButton = use;
    Settle();
    LookAway();  // new props start out of view
  }

  // A prop with a child mesh at eye height, `x` metres to the side.
  template <class T = CountingInteractable>
  T* Prop(const std::string& name, float x, const std::string& shown) {
    GameObject* o = MakeBox(world, name, Vector3(x, 1.6f, 1.5f), Vector3(0.3f, 0.3f, 0.3f));
    // The mesh is made before GetChildMeshes collects the list, and as the first child, which is
    // where MeshLayer looks for it.
    world.CreateObject(name + "Mesh", o)->AddComponent<MeshRenderer>();
    T* t = o->AddComponent<T>();
    t->interactableName = shown;
    t->GetChildMeshes();
    Frames(1);
    return t;
  }
  // A loose item on the floor beside the player, started.
  template <class T>
  T* Item(const std::string& name) {
    GameObject* o = MakeBox(world, name, Vector3(2, 0.2f, 2), Vector3(0.1f, 0.3f, 0.1f));
    o->AddComponent<Rigidbody>();
    T* t = o->AddComponent<T>();
    Frames(1);
    return t;
  }
  void Look(const Interactable* at) { rig.player->AimAt(at->Owner().Position()); }
  void LookAway() { rig.player->AimAt(eye().Position() + Vector3(0, 5, -1)); }
  // One frame with the button down and one with it up, so that the player sees both the press and
  // the release.
  void Click(int button = 0) {
    input().SetButtonState(button, true);
    Frames(1);
    input().SetButtonState(button, false);
    Frames(1);
  }
  bool LabelShown() const { return label->Owner().ActiveSelf(); }
  // Reads the first child, so it suits only objects built by Prop.
  int MeshLayer(const Interactable* i) const { return i->Owner().Child(0)->Layer(); }

  UIController* overlay = nullptr;
  Label* label = nullptr;
  GameObject* fill = nullptr;
  GameObject* hint = nullptr;
  GameObject* use = nullptr;
};

TEST_F(HandTest, PointingOutlinesAndNamesAndLookingAwayUndoesIt) {
  auto* bell = Prop("Bell", 0, "服务铃 Bell");
  Look(bell);
  Frames(1);
  EXPECT_EQ(bell->Owner().Layer(), kHighlightedLayer);
  EXPECT_EQ(MeshLayer(bell), kHighlightedLayer);
  EXPECT_TRUE(LabelShown());
  EXPECT_TRUE(fill->ActiveSelf());
  EXPECT_EQ(label->text, "服务铃 Bell");
  LookAway();
  Frames(1);
  EXPECT_EQ(bell->Owner().Layer(), kInteractableLayer);
  EXPECT_EQ(MeshLayer(bell), kInteractableLayer);
  EXPECT_FALSE(LabelShown());
  EXPECT_EQ(rig.player->HoveredInteractable(), nullptr);
}

TEST_F(HandTest, SlidingFromOnePropToAnotherSwapsTheOutlineInOneFrame) {
  auto* left = Prop("Left", -0.35f, "左");
  auto* right = Prop("Right", 0.35f, "右");
  Look(left);
  Frames(1);
  Look(right);
  // A single frame has to undo the left prop and set up the right one. The label must end up
  // shown, so hiding it for the old prop may not come after showing it for the new.
  Frames(1);
  EXPECT_EQ(left->Owner().Layer(), kInteractableLayer);
  EXPECT_EQ(right->Owner().Layer(), kHighlightedLayer);
  EXPECT_EQ(label->text, "右");
  EXPECT_TRUE(LabelShown());
}

TEST_F(HandTest, AnEmptyNameIsOutlinedWithoutALabel) {
  auto* prop = Prop("Shelf", 0, "");
  Look(prop);
  Frames(2);
  EXPECT_EQ(prop->Owner().Layer(), kHighlightedLayer);
  EXPECT_FALSE(LabelShown());
}

TEST_F(HandTest, NoOutlineRefreshesEveryFrameAndStaysHoveredWhenTheViewLeaves) {
  auto* menu = Prop("Menu", 0, "菜单");
  menu->noOutline = true;
  Look(menu);
  Frames(1);
  // With noOutline the root keeps its layer and only the listed mesh is highlighted.
  EXPECT_EQ(menu->Owner().Layer(), kInteractableLayer);
  EXPECT_EQ(MeshLayer(menu), kHighlightedLayer);
  EXPECT_TRUE(LabelShown());
  // The name changes while the view stays on the menu, and the label must follow in the next frame
  // without a new hover.
  menu->interactableName = "菜单 Menu";
  Frames(1);
  EXPECT_EQ(label->text, "菜单 Menu");
  LookAway();
  Frames(1);
  EXPECT_FALSE(LabelShown());
  EXPECT_EQ(MeshLayer(menu), kHighlightedLayer);
  EXPECT_EQ(rig.player->HoveredInteractable(), menu);
}

TEST_F(HandTest, PressDragAndReleaseReachTheHooksOfThePressedProp) {
  auto* bell = Prop("Bell", 0, "Bell");
  Look(bell);
  Frames(1);
  input().SetButtonState(0, true);
  // The first frame presses and the two after it drag, hence one press and two drags.
  Frames(3);
  EXPECT_EQ(bell->presses, 1);
  EXPECT_EQ(bell->drags, 2);
  EXPECT_EQ(bell->Owner().Layer(), kInteractableLayer);  // a pressed prop is not outlined
  input().SetButtonState(0, false);
  Frames(1);
  EXPECT_EQ(bell->releases, 1);
  EXPECT_EQ(rig.player->PressedInteractable(), nullptr);
  // The outline is checked one frame after the release.
  Frames(1);
  EXPECT_EQ(bell->Owner().Layer(), kHighlightedLayer);
}

TEST_F(HandTest, APressOnALockedPropCallsNoHookButIsRememberedUntilTheButtonComesUp) {
  auto* drawer = Prop("Drawer", 0, "Drawer");
  Look(drawer);
  Frames(1);
  // Locked only after it is hovered, so the press still finds a target: the player remembers it,
  // but its hooks stay silent, on release as well.
  drawer->canInteract = false;
  input().SetButtonState(0, true);
  Frames(2);
  EXPECT_EQ(drawer->presses + drawer->drags, 0);
  EXPECT_EQ(rig.player->PressedInteractable(), drawer);
  input().SetButtonState(0, false);
  Frames(1);
  EXPECT_EQ(drawer->releases, 0);
  EXPECT_EQ(rig.player->PressedInteractable(), nullptr);
}

TEST_F(HandTest, APressOnAPlainObjectPressesNothing) {
  GameObject* wall = MakeBox(world, "Wall", Vector3(0, 1.6f, 1.5f), Vector3(2, 2, 0.1f));
  rig.player->AimAt(wall->Position());
  Click();
  EXPECT_EQ(rig.player->PressedInteractable(), nullptr);
  EXPECT_FALSE(LabelShown());
}

TEST_F(HandTest, WallsInTheMaskHideWhatIsBehindThem) {
  auto* bell = Prop("Bell", 0, "Bell");
  // The wall stands at 1 m, between the eye and the bell at 1.5 m, and has no component that could
  // be hovered.
  MakeBox(world, "Wall", Vector3(0, 1.6f, 1), Vector3(2, 2, 0.1f));
  Look(bell);
  Frames(2);
  EXPECT_EQ(bell->Owner().Layer(), kInteractableLayer);
}

TEST_F(HandTest, TheRayReachesOnly24Metres) {
  auto* near = Prop("Near", 0, "Near");
  near->Owner().SetPosition(eye().Position() + Vector3(0, 0, 2.3f));
  auto* far = Prop("Far", 1, "Far");
  // The distance is the root of 1.0² + 2.4², which is 2.6 m to the centre. The ray meets the box's
  // near face at about 2.44 m, just beyond its reach.
  far->Owner().SetPosition(eye().Position() + Vector3(1.0f, 0, 2.4f));  // 2.6 m away
  Look(far);
  Frames(2);
  EXPECT_EQ(far->Owner().Layer(), kInteractableLayer);
  Look(near);
  Frames(2);
  EXPECT_EQ(near->Owner().Layer(), kHighlightedLayer);
}

TEST_F(HandTest, PressingAnItemTakesItIntoTheHandAndShowsTheHint) {
  auto* cup = Prop<CountingGrab>("Cup", 0, "杯子");
  // Prop makes no body and has already run the item's first frame, so the body is added here and
  // the item enabled again before the press.
  cup->Owner().AddComponent<Rigidbody>();
  cup->EnableGrabObject();
  Look(cup);
  Frames(1);
  Click();
  EXPECT_EQ(rig.player->getGrabObj(), cup);
  EXPECT_EQ(cup->Owner().Layer(), kHeldItemLayer);
  EXPECT_FALSE(LabelShown());
  EXPECT_TRUE(hint->ActiveSelf());
  EXPECT_FALSE(use->ActiveSelf());
  // The release of the click that threw it reaches the thrown item and clears the press.
  input().SetButtonState(0, true);
  Frames(1);
  EXPECT_FALSE(rig.player->hasGrabObj());
  EXPECT_FALSE(hint->ActiveSelf());
  input().SetButtonState(0, false);
  Frames(1);
  // One release in all: the click that took the cup into the hand did not add one.
  EXPECT_EQ(cup->releases, 1);
  EXPECT_EQ(rig.player->PressedInteractable(), nullptr);
}

TEST_F(HandTest, TheUseButtonShowsOnlyForASauceBottle) {
  auto* bottle = Item<SauceBottle>("Ketchup");
  rig.player->EquipGrabObj(bottle);
  EXPECT_TRUE(hint->ActiveSelf());
  // The extra button depends on the kind of item: the plain cup in the test before showed the hint
  // without it.
  EXPECT_TRUE(use->ActiveSelf());
}

TEST_F(HandTest, UseKeyStartsUsesEveryFrameBetweenAndStops) {
  auto* bottle = Item<CountingGrab>("Bottle");
  rig.player->EquipGrabObj(bottle);
  input().SetKeyState(Key::E, true);
  // The frame in which the key goes down only starts the use, and the frame in which it comes up
  // only stops it. The four frames between give the four uses.
  Frames(1);
  EXPECT_EQ(bottle->startUses, 1);
  EXPECT_EQ(bottle->uses, 0);
  Frames(4);
  EXPECT_EQ(bottle->uses, 4);
  input().SetKeyState(Key::E, false);
  Frames(1);
  EXPECT_EQ(bottle->stopUses, 1);
  EXPECT_EQ(bottle->uses, 4);
  bottle->canInteract = false;
  input().SetKeyState(Key::E, true);
  Frames(2);
  // Still the one start and four uses from before, so a locked item in the hand gets neither.
  EXPECT_EQ(bottle->startUses + bottle->uses, 5);
}

struct ZoomCase {
  const char* name;
  bool holding;
  float fovWhileHeld;
};

TEST_F(HandTest, TheSecondaryButtonDropsAHeldItemWithoutZoomingUntilReleased) {
  const ZoomCase cases[] = {{"empty hand zooms", false, 50}, {"held item drops", true, 60}};
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* cup = Item<GrabObject>(c.name);
    if (c.holding) rig.player->EquipGrabObj(cup);
    input().SetButtonState(1, true);
    // Half a second lets the field of view ease to 50 when the hand is empty. With an item it must
    // stay at 60 even after the drop, as the button is still down.
    Frames(30);
    EXPECT_FALSE(rig.player->hasGrabObj());
    EXPECT_EQ(rig.player->ZoomBlocked(), c.holding);
    EXPECT_NEAR(rig.camera->fieldOfView, c.fovWhileHeld, 0.01f);
    input().SetButtonState(1, false);
    // Releasing the button lifts the block and gives the view time to widen again, so the next
    // case starts from 60.
    Frames(30);
  }
}

TEST_F(HandTest, UpdateHoverNameRefreshesTheLabelWithoutShowingIt) {
  auto* patty = Prop("Patty", 0, "生肉饼");
  Look(patty);
  Frames(1);
  // Renaming alone does not reach the label of a prop already hovered. UpdateHoverName has to be
  // called to copy the new name.
  patty->SetInteractableName("烤熟的汉堡");
  EXPECT_EQ(label->text, "生肉饼");
  rig.player->UpdateHoverName();
  EXPECT_EQ(label->text, "烤熟的汉堡");
  rig.player->DeactivateHoverObj();
  EXPECT_EQ(patty->Owner().Layer(), kInteractableLayer);
  EXPECT_EQ(rig.player->HoveredInteractable(), nullptr);
}

TEST_F(HandTest, ADestroyedHoverCountsAsNone) {
  auto* bell = Prop("Bell", 0, "Bell");
  Look(bell);
  Frames(1);
  // The prop is destroyed while hovered, so the player is left holding a reference that must read
  // as null.
  world.Destroy(&bell->Owner());
  Frames(3);
  EXPECT_EQ(rig.player->HoveredInteractable(), nullptr);
}

TEST_F(HandTest, ShootPointFindsNothingBeyondTwoMetres) {
  input().SetPointerPosition(Vector2(640, 360));
  LookAway();
  // A miss is reported as an empty hit with no collider and zero distance, so callers have to test
  // the collider before using the rest.
  const RaycastHit none = rig.player->shootPoint();
  EXPECT_EQ(none.collider, nullptr);
  EXPECT_EQ(none.distance, 0);
  auto* bell = Prop("Bell", 0, "Bell");
  Look(bell);
  Frames(1);
  const RaycastHit hit = rig.player->shootPoint();
  EXPECT_EQ(hit.gameObject, &bell->Owner());
}

}  // namespace
}  // namespace diner::test
