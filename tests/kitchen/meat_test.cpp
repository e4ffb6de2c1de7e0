// Cooking: thresholds, one level per step, the sizzle, and the grill feeding it every step.
#include <gtest/gtest.h>

#include "game/item_kinds.h"
#include "kitchen/grill.h"
#include "tests/kitchen/station_world.h"

namespace diner::test {
namespace {

using MeatType = Bun::MeatType;

class MeatTest : public StationWorld {
 protected:
  Meat* MakePiece(bool sausage, Vector3 position = Vector3(0, 0.05f, 0)) {
    if (sausage) return MakeItem<Hotdog>("Sausage", item_id::kSausage, position);
    return MakeItem<Burger>("Patty", item_id::kPatty, position);
  }
};

struct CookCase {
  const char* name;
  bool sausage;
  float start;
  MeatType startType;
  float add;
  MeatType after;      // after the step
  MeatType afterNext;  // after one more step of nothing
  const char* shownName;
};

TEST_F(MeatTest, CookStepsMoveOneLevelAtTheThresholds) {
  const CookCase cases[] = {
      {"just under done", false, 99.9f, MeatType::Raw, 0.09f, MeatType::Raw, MeatType::Raw,
       "patty"},
      {"exactly 100", false, 99, MeatType::Raw, 1, MeatType::Done, MeatType::Done, "烤熟的汉堡"},
      {"exactly 150 when done", false, 149, MeatType::Done, 1, MeatType::Burned, MeatType::Burned,
       "烤焦的汉堡"},
      {"raw past 150 in one step", false, 0, MeatType::Raw, 160, MeatType::Done, MeatType::Burned,
       "烤焦的汉堡"},
      {"sausage done", true, 99, MeatType::Raw, 1, MeatType::Done, MeatType::Done, "烤熟的热狗"},
      {"sausage raw past 150", true, 149, MeatType::Raw, 2, MeatType::Done, MeatType::Burned,
       "烤焦的热狗"},
      {"burned stays burned", true, 200, MeatType::Burned, 5, MeatType::Burned, MeatType::Burned,
       "sausage"},
  };
  for (const CookCase& c : cases) {
    SCOPED_TRACE(c.name);
    Meat* piece = MakePiece(c.sausage);
    Frames(1);
    piece->SetInteractableName(c.sausage ? "sausage" : "patty");
    piece->cookValue = c.start;
    piece->meatType = c.startType;
    piece->AddCookValue(c.add);
    EXPECT_EQ(piece->meatType, c.after);
    piece->AddCookValue(0);
    EXPECT_EQ(piece->meatType, c.afterNext);
    EXPECT_EQ(piece->interactableName, c.shownName);
    EXPECT_FLOAT_EQ(piece->cookValue, c.start + c.add);
  }
}

TEST_F(MeatTest, LooksComeFromTheGameManager) {
  Meat* patty = MakePiece(false);
  Meat* sausage = MakePiece(true, Vector3(1, 0.05f, 0));
  Frames(1);
  ASSERT_NE(patty->MeatRenderer(), nullptr);
  patty->AddCookValue(100);
  sausage->AddCookValue(100);
  EXPECT_EQ(patty->MeatRenderer()->SharedMaterial(), manager->cookedBurgerMat.Get());
  EXPECT_EQ(sausage->MeatRenderer()->SharedMaterial(), manager->cookedHotdogMat.Get());
  patty->AddCookValue(50);
  sausage->AddCookValue(50);
  EXPECT_EQ(patty->MeatRenderer()->SharedMaterial(), manager->burnedBurgerMat.Get());
  EXPECT_EQ(sausage->MeatRenderer()->SharedMaterial(), manager->burnedHotdogMat.Get());
  // The highlight covers the meat's mesh alone.
  ASSERT_EQ(patty->allObjectMeshes.size(), 1u);
  EXPECT_EQ(patty->allObjectMeshes[0].Get(), patty->MeatRenderer());
}

TEST_F(MeatTest, SizzleFollowsTheCookingSteps) {
  Meat* patty = MakePiece(false);
  Frames(1);
  AudioSource& sound = *patty->sizzlingSound;
  ParticleSystem& smoke = *patty->sizzlingParticle;

  patty->AddCookValue(10);
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_FLOAT_EQ(sound.volume, 0.7f);
  EXPECT_TRUE(smoke.IsPlaying());

  // Burning lowers the sizzle from the next step on.
  patty->AddCookValue(140);
  EXPECT_EQ(patty->meatType, MeatType::Done);
  patty->AddCookValue(0);
  EXPECT_EQ(patty->meatType, MeatType::Burned);
  EXPECT_FLOAT_EQ(sound.volume, 0.7f);
  patty->AddCookValue(1);
  EXPECT_FLOAT_EQ(sound.volume, 0.25f);

  // From 150 on no new particle requests are made.
  smoke.Stop(true, true);
  patty->AddCookValue(1);
  EXPECT_FALSE(smoke.IsPlaying());
  EXPECT_TRUE(sound.IsPlaying());

  patty->StopSizzle();
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_FLOAT_EQ(sound.volume, 0);
}

// Between done and burned the piece warns the cook: it darkens step by step toward the burned
// look (without reaching it), its sizzle climbs in pitch, and past 125 its steam is smoke.
TEST_F(MeatTest, ADonePieceWarnsBeforeItBurns) {
  manager->cookedBurgerMat->SetColor(Color(0.45f, 0.26f, 0.14f));
  manager->burnedBurgerMat->SetColor(Color(0.12f, 0.09f, 0.07f));
  Meat* patty = MakePiece(false);
  Frames(1);
  AudioSource& sound = *patty->sizzlingSound;
  const ParticleSystem& steam = *patty->sizzlingParticle;
  const Color steamColor = steam.startColor;
  const float steamSize = steam.endSize;
  const Color cooked = manager->cookedBurgerMat->color();
  const Color burned = manager->burnedBurgerMat->color();
  auto shown = [&] { return patty->MeatRenderer()->GetMaterial()->color(); };

  patty->AddCookValue(100);
  ASSERT_EQ(patty->meatType, MeatType::Done);
  const float donePitch = sound.pitch;
  EXPECT_FLOAT_EQ(patty->Doneness(), 0);

  struct Step {
    float cookValue;
    bool smoking;
  };
  float lastRed = cooked.r;
  float lastPitch = donePitch;
  for (const Step step : {Step{110, false}, Step{124, false}, Step{126, true}, Step{149, true}}) {
    SCOPED_TRACE(step.cookValue);
    patty->AddCookValue(step.cookValue - patty->cookValue);
    EXPECT_EQ(patty->meatType, MeatType::Done);
    EXPECT_LT(shown().r, lastRed);   // darker than the step before
    EXPECT_GT(shown().r, burned.r);  // not yet the burned look
    EXPECT_GT(sound.pitch, lastPitch);
    EXPECT_EQ(steam.startColor == steamColor, !step.smoking);
    EXPECT_EQ(steam.endSize > steamSize, step.smoking);
    lastRed = shown().r;
    lastPitch = sound.pitch;
  }
  patty->AddCookValue(1);
  EXPECT_EQ(patty->meatType, MeatType::Burned);
  EXPECT_EQ(patty->MeatRenderer()->SharedMaterial(), manager->burnedBurgerMat.Get());
}

TEST_F(MeatTest, PressingFallsSilentEvenWithFullHands) {
  Meat* patty = MakePiece(false);
  Meat* other = MakePiece(false, Vector3(1, 0.05f, 0));
  Frames(1);
  rig.player->EquipGrabObj(other);
  patty->AddCookValue(1);
  patty->PressVirtual();
  EXPECT_FALSE(patty->sizzlingSound->IsPlaying());
  EXPECT_FALSE(rig.player->isCurrentGrabObject(patty));
}

TEST_F(MeatTest, GrillCooksByTheStepTimesItsSpeed) {
  struct Case {
    float speed;
    float expected;  // after one hook call at a 0.02 s step
  };
  for (const Case c : {Case{2, 0.04f}, Case{0, 0}, Case{5, 0.1f}}) {
    SCOPED_TRACE(c.speed);
    auto* grill = MakeStation<Grill>("Grill", Vector3(5, 0, 5));
    grill->grillSpeed = c.speed;
    Meat* patty = MakePiece(false, Vector3(-5, 0.05f, 0));
    Frames(1);
    world.time.deltaTime = kStep;
    grill->OnTriggerOrCollision(*patty);
    EXPECT_FLOAT_EQ(patty->cookValue, c.expected);
    EXPECT_TRUE(patty->sizzlingSound->IsPlaying());  // sizzles even when it does not cook
    grill->OnTriggerExitEvent(*patty);
    EXPECT_FALSE(patty->sizzlingSound->IsPlaying());
  }
}

TEST_F(MeatTest, GrillIgnoresWhatIsNotMeat) {
  auto* grill = MakeStation<Grill>("Grill", Vector3(5, 0, 5));
  auto* bun = MakeItem<Bun>("Bun", item_id::kBurgerBun, Vector3(-5, 0.05f, 0));
  // A patty that is not authored as a patty does not cook either.
  Meat* odd = MakePiece(false, Vector3(-4, 0.05f, 0));
  Frames(1);
  odd->grabObjectID = item_id::kCheddar;
  grill->OnTriggerOrCollision(*bun);
  grill->OnTriggerOrCollision(*odd);
  grill->OnTriggerExitEvent(*bun);
  EXPECT_FLOAT_EQ(odd->cookValue, 0);
}

// Through the physics: a piece resting in the grill's trigger cooks on every step.
TEST_F(MeatTest, RestingOnTheGrillCooksEveryStep) {
  struct Case {
    const char* name;
    bool canInteract;
    bool held;
    bool cooks;
  };
  const Case cases[] = {{"resting", true, false, true},
                        {"grill switched off", false, false, false},
                        {"held in the hand", true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A tall trigger that holds both the resting place and the player's hold point.
    auto* grill = MakeStation<Grill>("Grill", Vector3(0, 1, -2), Vector3(2, 3, 2));
    Meat* patty = MakePiece(false, Vector3(0, 0.05f, -1.5f));
    Frames(1);
    grill->canInteract = c.canInteract;
    if (c.held) rig.player->EquipGrabObj(patty);
    const float before = patty->cookValue;
    Frames(50);
    if (c.cooks)
      EXPECT_NEAR(patty->cookValue - before, 50 * kStep * grill->grillSpeed, 0.1f);
    else
      EXPECT_FLOAT_EQ(patty->cookValue, before);
    world.Destroy(&grill->Owner());
    world.Destroy(&patty->Owner());
    Frames(1);
  }
}

TEST_F(MeatTest, DoneAfterFiftySecondsBurnedAfterSeventyFive) {
  MakeStation<Grill>("Grill", Vector3(0, 0.1f, 0), Vector3(0.6f, 0.2f, 0.6f));
  Meat* sausage = MakePiece(true, Vector3(0, 0.05f, 0));
  auto seconds = [&](float s) { Frames(static_cast<int>(s / kStep + 0.5f)); };
  seconds(49);
  EXPECT_EQ(sausage->meatType, MeatType::Raw);
  seconds(2);
  EXPECT_EQ(sausage->meatType, MeatType::Done);
  EXPECT_EQ(sausage->interactableName, "烤熟的热狗");
  seconds(23);
  EXPECT_EQ(sausage->meatType, MeatType::Done);
  seconds(2);
  EXPECT_EQ(sausage->meatType, MeatType::Burned);
}

}  // namespace
}  // namespace diner::test

namespace diner::test {
namespace {

// A station that is not clickable leaves layer 6 for 0 at start, so the player never
// outlines it; a clickable one stays pointable.
TEST_F(MeatTest, OnlyClickableStationsStayPointable) {
  for (const bool clickable : {false, true}) {
    SCOPED_TRACE(clickable);
    auto* grill = MakeStation<Grill>("Grill", Vector3(0, 0.1f, 0));
    grill->isClickable = clickable;
    Frames(1);
    EXPECT_EQ(grill->Owner().Layer(), clickable ? kInteractableLayer : kDefaultLayer);
    world.Destroy(&grill->Owner());
    Frames(1);
  }
}

}  // namespace
}  // namespace diner::test
