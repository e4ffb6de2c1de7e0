// The coffee machine: cup and capsule in either order, the timed brew, power, the lid, and
// one brew at a time.
#include <gtest/gtest.h>

#include "game/item_kinds.h"
#include "game/reaction_controller.h"
#include "kitchen/coffee_capsule.h"
#include "kitchen/coffee_station.h"
#include "kitchen/cup.h"
#include "platform/anim/animator.h"
#include "tests/kitchen/station_world.h"

namespace diner::test {
namespace {

class CoffeeTest : public StationWorld {
 protected:
  void SetUp() override {
    StationWorld::SetUp();
    reactions = manager->Owner().AddComponent<ReactionController>();
    BuildMachine(2);
  }

  // A machine with every authored part, and its capsule slot, at x.
  void BuildMachine(float x) {
    machine = MakeStation<CoffeeStation>("Machine", Vector3(x, 0.1f, 0));
    GameObject& body = machine->Owner();
    machine->cupPos = world.CreateObject("CupPos", &body);
    machine->greenLight = world.CreateObject("GreenLight", &body);
    machine->greenLight->SetActive(false);
    GameObject* stream = world.CreateObject("Stream", &body);
    auto* animator = stream->AddComponent<Animator>();
    animator->states = {{CoffeeStation::kPourState, {}, 1}, {CoffeeStation::kPourEndState, {}, 1}};
    stream->SetActive(false);
    machine->coffeePourObj = animator;
    machine->steamParticle = world.CreateObject("Steam", &body)->AddComponent<ParticleSystem>();
    machine->fakeCapsuleObj = world.CreateObject("FakeCapsule", &body);
    machine->fakeCapsuleObj->SetActive(false);
    machine->capsuleStartPos = world.CreateObject("SlideStart", &body);
    machine->capsuleStartPos->SetLocalPosition(Vector3(0, 0.5f, 0));
    machine->capsuleEndPos = world.CreateObject("SlideEnd", &body);
    machine->capsuleEndPos->SetLocalPosition(Vector3(0, 0.5f, 0.2f));

    slot = MakeStation<CoffeeCapsule>("Slot", Vector3(x, 0.8f, 0), Vector3(0.1f, 0.1f, 0.1f));
    slot->coffeeStation = machine;
    Frames(1);
  }

  // Runs frames while `seconds` of game time pass.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

  // An empty cup far away (only direct calls reach the machine), with a fill mesh, a lid
  // point and a splash.
  Cup* MakeCup() {
    Cup* cup = MakeItem<Cup>("Cup", item_id::kEmptyCup, Vector3(-4, 0.05f, 4));
    GameObject* liquid = world.CreateObject("Liquid", &cup->Owner());
    auto* mesh = liquid->AddComponent<MeshRenderer>();
    mesh->morphScales = {Vector3(1, 40, 1)};
    cup->liquidMesh = mesh;
    cup->lidPosition = world.CreateObject("LidPos", &cup->Owner());
    cup->fakeCoffeeParticle =
        world.CreateObject("Splash", &cup->Owner())->AddComponent<ParticleSystem>();
    Frames(1);
    return cup;
  }
  GrabObject* MakePart(const char* name, int id) {
    GrabObject* part = MakeItem<GrabObject>(name, id, Vector3(4, 0.05f, 4));
    Frames(1);
    return part;
  }
  void OfferCup(Cup* cup) { machine->OnTriggerOrCollision(*cup); }
  void OfferCapsule() { slot->OnTriggerOrCollision(*MakePart("Capsule", item_id::kCapsule)); }

  bool Pouring() const { return machine->greenLight->ActiveSelf(); }
  const std::string& StreamState() const { return machine->coffeePourObj->CurrentStateName(); }

  int PourSounds() const { return reactions->RaisedCount(CoffeeStation::kPourReaction); }

  ReactionController* reactions = nullptr;
  CoffeeStation* machine = nullptr;
  CoffeeCapsule* slot = nullptr;
};

TEST_F(CoffeeTest, CupAndCapsuleInEitherOrderBrewOnceThePowerIsOn) {
  struct Case {
    const char* name;
    bool capsuleFirst;
    bool powered;
  };
  const Case cases[] = {
      {"capsule, then cup", true, true},
      {"cup, then capsule", false, true},
      {"loaded without power, then power", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildMachine(static_cast<float>(&c - cases) * 2 - 4);
    machine->hasPower = c.powered;
    Cup* cup = MakeCup();
    if (c.capsuleFirst) OfferCapsule();
    EXPECT_FALSE(machine->IsBrewing());
    OfferCup(cup);
    if (!c.capsuleFirst) OfferCapsule();
    EXPECT_TRUE(machine->alreadyHasCoffeeCapsule());
    EXPECT_TRUE(machine->fakeCapsuleObj->ActiveSelf());
    EXPECT_EQ(cup->Owner().Parent(), machine->cupPos.Get());
    EXPECT_FALSE(cup->canInteract);
    EXPECT_TRUE(cup->getMyRb()->IsKinematic());
    if (!c.powered) {
      Seconds(12);
      EXPECT_FALSE(machine->IsBrewing());
      EXPECT_FALSE(machine->CoffeeReady());
      machine->SetPower(true);
    }
    EXPECT_TRUE(machine->IsBrewing());
    Seconds(0.9f);  // halfway through the slide
    const Vector3 slide = machine->fakeCapsuleObj->Position();
    EXPECT_NEAR(slide.z, 0.1f, 0.03f);
    EXPECT_NEAR(slide.y, 0.6f, 1e-4f);
    EXPECT_FALSE(Pouring());
    const int sounds = PourSounds();
    Seconds(0.8f);  // 1.7 s: pouring
    EXPECT_TRUE(Pouring());
    EXPECT_EQ(PourSounds(), sounds + 1);
    EXPECT_FALSE(machine->fakeCapsuleObj->ActiveSelf());
    EXPECT_TRUE(machine->coffeePourObj->Owner().ActiveSelf());
    EXPECT_EQ(StreamState(), CoffeeStation::kPourState);
    EXPECT_TRUE(machine->steamParticle->IsPlaying());
    Seconds(4);  // 5.7 s: about half full
    EXPECT_NEAR(cup->CoffeeValue(), 50, 3);
    Seconds(4.3f);  // 10 s: full, the stream ending
    EXPECT_FLOAT_EQ(cup->CoffeeValue(), 100);
    EXPECT_EQ(StreamState(), CoffeeStation::kPourEndState);
    EXPECT_FALSE(machine->steamParticle->IsEmitting());
    EXPECT_FALSE(machine->CoffeeReady());
    Seconds(0.7f);  // 10.7 s
    EXPECT_TRUE(machine->CoffeeReady());
    EXPECT_FALSE(machine->IsBrewing());
    EXPECT_FALSE(Pouring());
    EXPECT_FALSE(machine->coffeePourObj->Owner().ActiveSelf());
    EXPECT_FALSE(cup->canInteract);  // still not takeable until the lid is on
  }
}

TEST_F(CoffeeTest, TheLidFinishesOnlyABrewedCup) {
  Cup* cup = MakeCup();
  OfferCup(cup);
  OfferCapsule();
  Seconds(5);
  GrabObject* early = MakePart("EarlyLid", item_id::kLid);
  machine->OnTriggerOrCollision(*early);
  EXPECT_EQ(early->Owner().Parent(), items);  // ignored while pouring
  EXPECT_EQ(cup->grabObjectID, item_id::kEmptyCup);

  Seconds(6);
  ASSERT_TRUE(machine->CoffeeReady());
  GrabObject* lid = MakePart("Lid", item_id::kLid);
  machine->OnTriggerOrCollision(*lid);
  EXPECT_EQ(lid->Owner().Parent(), cup->lidPosition.Get());
  EXPECT_FALSE(lid->canInteract);
  EXPECT_EQ(cup->grabObjectID, item_id::kCoffee);
  EXPECT_EQ(cup->interactableName, "咖啡");
  EXPECT_TRUE(cup->canInteract);
  EXPECT_TRUE(cup->breakable);
  EXPECT_EQ(cup->breakParticle.Get(), cup->fakeCoffeeParticle.Get());
  EXPECT_FALSE(machine->alreadyHasCoffeeCapsule());
  EXPECT_FALSE(machine->CoffeeReady());
  EXPECT_FALSE(Pouring());
  // The highlight covers the lid too.
  bool lidLit = false;
  for (const auto& mesh : cup->allObjectMeshes)
    lidLit |= mesh && &mesh->Owner() == &lid->Owner();
  EXPECT_TRUE(lidLit);

  // A second lid is refused; taking the coffee empties the machine.
  GrabObject* second = MakePart("SecondLid", item_id::kLid);
  machine->OnTriggerOrCollision(*second);
  EXPECT_EQ(second->Owner().Parent(), items);
  cup->Owner().SetLocalScale(Vector3(2, 2, 2));
  rig.player->EquipGrabObj(cup);
  EXPECT_FALSE(machine->currentCraftingObj);
  EXPECT_EQ(cup->Owner().LocalScale(), Vector3::One());
}

TEST_F(CoffeeTest, WhatTheMachineRefuses) {
  // A second capsule stays where it is and is not used up.
  Cup* cup = MakeCup();
  OfferCapsule();
  GrabObject* second = MakePart("SecondCapsule", item_id::kCapsule);
  const Ref<GameObject> kept = &second->Owner();
  slot->OnTriggerOrCollision(*second);
  Frames(1);
  ASSERT_TRUE(kept);
  EXPECT_EQ(second->Owner().Parent(), items);

  // An id-4 item that is no cup, and a second cup, are ignored.
  GrabObject* fake = MakePart("NotACup", item_id::kEmptyCup);
  machine->OnTriggerOrCollision(*fake);
  EXPECT_FALSE(machine->currentCraftingObj);
  EXPECT_FALSE(machine->IsBrewing());
  OfferCup(cup);
  Cup* other = MakeCup();
  OfferCup(other);
  EXPECT_EQ(machine->currentCraftingObj.Get(), cup);
  EXPECT_TRUE(other->canInteract);
}

// Power back during a brew must not pour a second time into the same cup; power back over
// a ready cup without its lid brews it again, and the lid waits for that brew.
TEST_F(CoffeeTest, PowerRestoredDuringAndAfterABrew) {
  Cup* cup = MakeCup();
  OfferCup(cup);
  OfferCapsule();
  Seconds(3);
  machine->SetPower(false);
  machine->SetPower(true);  // mid-pour
  float last = cup->CoffeeValue();
  bool filledAgain = false;
  for (int i = 0; i < static_cast<int>(8 / kStep); ++i) {
    Frames(1);
    filledAgain |= cup->CoffeeValue() < last;
    last = cup->CoffeeValue();
    if (machine->CoffeeReady()) break;
  }
  EXPECT_FALSE(filledAgain);
  EXPECT_EQ(PourSounds(), 1);
  EXPECT_TRUE(machine->CoffeeReady());
  EXPECT_FALSE(machine->IsBrewing());

  machine->SetPower(true);  // ready, no lid yet: brews again
  EXPECT_TRUE(machine->IsBrewing());
  EXPECT_FALSE(machine->CoffeeReady());
  Seconds(2);
  EXPECT_LT(cup->CoffeeValue(), 10);
  EXPECT_EQ(PourSounds(), 2);
  GrabObject* lid = MakePart("Lid", item_id::kLid);
  machine->OnTriggerOrCollision(*lid);
  EXPECT_EQ(cup->grabObjectID, item_id::kEmptyCup);
  Seconds(9);
  EXPECT_TRUE(machine->CoffeeReady());
  machine->OnTriggerOrCollision(*lid);
  EXPECT_EQ(cup->grabObjectID, item_id::kCoffee);
}

TEST_F(CoffeeTest, AFinishedCoffeeBreaksIntoItsSplash) {
  Cup* cup = MakeCup();
  EXPECT_FALSE(cup->breakable);
  cup->CoffeeCompleted();
  GameObject& splash = cup->fakeCoffeeParticle->Owner();
  cup->Break();
  EXPECT_TRUE(cup->fakeCoffeeParticle->IsPlaying());
  EXPECT_EQ(splash.Parent(), nullptr);
  Frames(1);
  EXPECT_EQ(world.Find("Cup"), nullptr);
}

}  // namespace
}  // namespace diner::test
