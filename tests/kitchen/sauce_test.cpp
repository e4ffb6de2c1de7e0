// Sauce: the 41st squeezing frame, bottles sauce only buns with meat in view, decals follow
// the pointer, and throwing stops the squeeze.
#include <gtest/gtest.h>

#include "game/item_kinds.h"
#include "kitchen/sauce_bottle.h"
#include "platform/render/decal.h"
#include "tests/kitchen/station_world.h"

namespace diner::test {
namespace {

using MeatType = Bun::MeatType;

// Squeezes sauce bottles at a bun held in the centre of the view and checks when the bun counts as
// sauced, where decals land and how the bottle moves. StartUseVirtual opens a squeeze, repeated
// UseVirtual calls carry it on, and StopUseVirtual or a throw ends it. What a squeeze reaches
// depends on the pointer, which the set-up puts at the screen's centre and some tests move. Most
// loops call UseVirtual without stepping the world, so they count calls and not elapsed time.
class SauceTest : public StationWorld {
 protected:
  void SetUp() override {
    StationWorld::SetUp();
    // The view looks level along +z from (0, 1.6, -3): the bun sits in its centre.
    bun =
        MakeItem<Bun>("Bun", item_id::kBurgerBun, Vector3(0, 1.6f, -2), Vector3(0.2f, 0.2f, 0.2f));
    GameObject* ketchup = world.CreateObject("Ketchup", &bun->Owner());
    // Hidden at first; being sauced is what shows it.
    ketchup->SetActive(false);
    bun->ketchupObj = ketchup;
    GameObject* mustard = world.CreateObject("Mustard", &bun->Owner());
    mustard->SetActive(false);
    bun->mustardObj = mustard;
    bottle = MakeItem<SauceBottle>("Bottle", item_id::kKetchupBottle, Vector3(3, 0.1f, 0));
    GameObject* nozzle = world.CreateObject("Nozzle", &bottle->Owner());
    bottle->sauceParticle = nozzle->AddComponent<ParticleSystem>();
    bottle->bottleSqueezeSound = nozzle->AddComponent<AudioSource>();
    // The local Euler angles of the pouring pose, which the tipping tests measure against.
    bottle->goodAngleTest = Vector3(120, 0, 0);
    bottle->offsetPos = Vector3(0.1f, 0.1f, 0);
    auto splat = std::make_shared<Template>();
    splat->root = world.CreateDetached("Splat");
    splat->root->AddComponent<Decal>();
    bottle->decal = {"Splat", splat};
    Frames(1);
    // Hold the bun still in the air and keep the pointer on the view's centre.
    bun->getMyRb()->SetKinematic(true);
    world.input.SetPointerPosition(
        Vector2(world.screen.Width() / 2.0f, world.screen.Height() / 2.0f));
    Frames(1);
  }

  // Leaves the squeeze open: a caller that needs it closed must call StopUseVirtual or throw the
  // bottle.
  void Squeeze(int useFrames) {
    bottle->StartUseVirtual();
    for (int i = 0; i < useFrames; ++i)
      bottle->UseVirtual();
  }

  Bun* bun = nullptr;
  SauceBottle* bottle = nullptr;
};

TEST_F(SauceTest, TheFortyFirstFrameSaucesTheBun) {
  struct Case {
    bool mustard;
    int frames;
    bool sauced;
  };
  for (const Case c : {Case{false, 40, false}, Case{false, 41, true}, Case{true, 40, false},
                       Case{true, 41, true}}) {
    SCOPED_TRACE(testing::Message() << (c.mustard ? "mustard " : "ketchup ") << c.frames);
    Bun* b = MakeItem<Bun>("Plain", item_id::kBurgerBun, Vector3(5, 0.1f, 5));
    GameObject* shown = world.CreateObject("Sauce", &b->Owner());
    shown->SetActive(false);
    (c.mustard ? b->mustardObj : b->ketchupObj) = shown;
    Frames(1);
    // Clicks add up across the cases, so each one is measured as a difference from here.
    const int clicks = ClickCount();
    for (int i = 0; i < c.frames; ++i)
      c.mustard ? b->AddMustardValue() : b->AddKetchupValue();
    EXPECT_EQ(c.mustard ? b->hasMustard : b->hasKetchup, c.sauced);
    EXPECT_EQ(shown->ActiveSelf(), c.sauced);
    EXPECT_EQ(ClickCount() - clicks, c.sauced ? 1 : 0);
    // However long the squeeze goes on, the bun is sauced once.
    for (int i = 0; i < 20; ++i)
      c.mustard ? b->AddMustardValue() : b->AddKetchupValue();
    // This holds for the 40-frame cases too: the first of the 20 extra calls is their 41st and
    // sauces the bun.
    EXPECT_EQ(ClickCount() - clicks, 1);
    // The value goes on growing after the bun is sauced. The numbers fit 0.2 a call with one call
    // adding nothing: 60 calls give 59 x 0.2 = 11.8, and 61 calls give 60 x 0.2 = 12.
    EXPECT_NEAR(c.mustard ? b->mustardValue : b->ketchupValue, c.sauced ? 12 : 11.8f, 1e-3f);
  }
}

TEST_F(SauceTest, BottlesSauceTheBunInViewOnlyWithMeat) {
  struct Case {
    const char* name;
    int bottleId;
    MeatType meat;
    bool ketchup;
    bool mustard;
  };
  const Case cases[] = {
      {"ketchup", item_id::kKetchupBottle, MeatType::Done, true, false},
      {"mustard", item_id::kMustardBottle, MeatType::Burned, false, true},
      {"no meat yet", item_id::kKetchupBottle, MeatType::None, false, false},
      {"another bottle", 11, MeatType::Done, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One bun serves all the cases, so both flags and both amounts go back to zero; a leftover
    // amount would sauce the next case too early.
    bun->hasKetchup = bun->hasMustard = false;
    bun->ketchupValue = bun->mustardValue = 0;
    bun->meatType = c.meat;
    bottle->grabObjectID = c.bottleId;
    // 41 calls are just enough to sauce a bun, so a case that expects no sauce fails for its
    // bottle or its meat and not for a short squeeze.
    Squeeze(41);
    bottle->StopUseVirtual();
    EXPECT_EQ(bun->hasKetchup, c.ketchup);
    EXPECT_EQ(bun->hasMustard, c.mustard);
  }
}

TEST_F(SauceTest, DecalsFollowThePointerAtLeastTwoCentimetresApart) {
  bun->meatType = MeatType::Done;
  Squeeze(1);
  ASSERT_EQ(manager->Owner().ChildCount(), 1);  // decals live under the game manager
  const GameObject* first = manager->Owner().Child(0);
  // The pointer's ray hits the face of the bun turned to the viewer, whose normal is (0, 0, -1). A
  // dot product of 1 means the two directions agree.
  EXPECT_NEAR(Dot(first->Up(), Vector3(0, 0, -1)), 1, 1e-3f);  // up along the hit normal
  const float scale = first->LocalScale().x;
  // The scale may lie between 1 / 1.7, about 0.59, and 1 / 0.9, about 1.11, with a little slack
  // for rounding.
  EXPECT_GE(scale, 1 / 1.7f - 1e-4f);
  EXPECT_LE(scale, 1 / 0.9f + 1e-4f);
  // A still pointer leaves one decal however long the squeeze.
  for (int i = 0; i < 30; ++i)
    bottle->UseVirtual();
  EXPECT_EQ(manager->Owner().ChildCount(), 1);
  // Sweeping the pointer across the bun (about 2.2 cm a stride at 1 m) leaves a trail.
  for (int i = 0; i <= 6; ++i) {
    world.input.SetPointerPosition(
        Vector2(world.screen.Width() / 2.0f - 42 + 14 * i, world.screen.Height() / 2.0f));
    bottle->UseVirtual();
  }
  EXPECT_GT(manager->Owner().ChildCount(), 3);
}

TEST_F(SauceTest, NothingUnderThePointerLeavesNoDecal) {
  world.input.SetPointerPosition(Vector2(0, 0));  // the corner looks past the bun, at nothing
  Squeeze(5);
  EXPECT_EQ(manager->Owner().ChildCount(), 0);
}

TEST_F(SauceTest, SqueezingTipsAndThrowingStopsIt) {
  rig.player->EquipGrabObj(bottle);
  Squeeze(1);
  EXPECT_TRUE(bottle->IsSqueezing());
  EXPECT_TRUE(bottle->sauceParticle->IsPlaying());
  EXPECT_FLOAT_EQ(bottle->bottleSqueezeSound->volume, 0.18f);
  // DeltaAngle gives the signed shortest turn to 120, so the sizes are compared: the next call
  // must bring the bottle closer from whichever side it comes.
  const float before = DeltaAngle(bottle->Owner().LocalEulerAngles().x, 120);
  bottle->UseVirtual();
  EXPECT_LT(std::abs(DeltaAngle(bottle->Owner().LocalEulerAngles().x, 120)), std::abs(before));

  bottle->Throw(false, true);
  EXPECT_FALSE(bottle->IsSqueezing());
  EXPECT_FALSE(bottle->sauceParticle->IsPlaying());
  // Particles already in the air must go as well; stopping the emission alone would leave some
  // alive.
  EXPECT_EQ(bottle->sauceParticle->ParticleCount(), 0);
  EXPECT_FLOAT_EQ(bottle->bottleSqueezeSound->volume, 0);
  // Frames after the throw add nothing: the squeeze is over.
  bun->meatType = MeatType::Done;
  // 50 calls would be enough to sauce a bun if the squeeze were still open.
  for (int i = 0; i < 50; ++i)
    bottle->UseVirtual();
  EXPECT_FLOAT_EQ(bun->ketchupValue, 0);
}

TEST_F(SauceTest, SqueezingTipsTheBottleIntoItsPouringPoseAndHoldsItStill) {
  rig.player->EquipGrabObj(bottle);
  bottle->StartUseVirtual();
  // Compared as rotations, because an x of 120 can also be written as 60 with y and z at 180, and
  // the plain Euler numbers could then differ for the same pose.
  const Quaternion pose = Quaternion::Euler(bottle->goodAngleTest);
  for (int i = 0; i < 60; ++i) {
    bottle->UseVirtual();
    Frames(1);
  }
  EXPECT_LT(Angle(bottle->Owner().LocalRotation(), pose), 1.0f);
  // Once in the pose, further squeezing must not make the bottle tremble: each call may turn it by
  // less than 0.01 degrees.
  for (int i = 0; i < 10; ++i) {
    const Quaternion before = bottle->Owner().LocalRotation();
    bottle->UseVirtual();
    Frames(1);
    EXPECT_LT(Angle(bottle->Owner().LocalRotation(), before), 0.01f) << "frame " << i;
  }
}

TEST_F(SauceTest, ReleasingSpinsTheBottleWithinBounds) {
  Squeeze(3);
  bottle->StopUseVirtual();
  const Vector3 spin = bottle->getMyRb()->AngularVelocity();
  // The bound of 4 applies to each axis by itself, not to the length of the spin vector.
  for (int i = 0; i < 3; ++i)
    EXPECT_LE(std::abs(spin[i]), 4.0f + 1e-4f);
  EXPECT_FALSE(bottle->IsSqueezing());
}

}  // namespace
}  // namespace diner::test
