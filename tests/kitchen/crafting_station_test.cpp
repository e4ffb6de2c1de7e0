// The crafting station: which toppings a bun takes, in which order, and what the bun records.
#include <gtest/gtest.h>

#include <vector>

#include "game/item_kinds.h"
#include "kitchen/crafting_station.h"
#include "tests/kitchen/station_world.h"

namespace diner::test {
namespace {

using MeatType = Bun::MeatType;

// Holds one station with a bun spot 0.1 above its origin. Tests feed it through Offer, which
// creates each item well away from the station and hands it over by a direct call, so the moment
// of the first contact is under the test's control.
class CraftingTest : public StationWorld {
 protected:
  void SetUp() override {
    StationWorld::SetUp();
    station = MakeStation<CraftingStation>("Crafting", Vector3(2, 0.1f, 0));
    GameObject* spot = world.CreateObject("BunPos", &station->Owner());
    spot->SetLocalPosition(Vector3(0, 0.1f, 0));
    station->bunPos = spot;
    Frames(1);
  }

  // Offers an item of `id` (meat raw or done) to the station; true when it was laid on.
  GrabObject* Offer(int id, MeatType meat = MeatType::Done) {
    const Vector3 away(-3, 0.05f, 2);
    GrabObject* item = nullptr;
    if (id == item_id::kPatty || id == item_id::kSausage) {
      // Both branches are cast to Meat* because a conditional expression needs one common type,
      // and meatType is then set through it.
      Meat* piece = id == item_id::kPatty
                        ? static_cast<Meat*>(MakeItem<Burger>("Patty", id, away))
                        : static_cast<Meat*>(MakeItem<Hotdog>("Sausage", id, away));
      piece->meatType = meat;
      item = piece;
    } else if (id == item_id::kBurgerBun || id == item_id::kHotdogBun) {
      item = MakeItem<Bun>("Bun", id, away);
    } else {
      item = MakeItem<GrabObject>("Topping", id, away);
    }
    Frames(1);
    // The item is returned whether or not the station took it, so callers judge acceptance from
    // its parent and canInteract, as LaidOn does.
    station->OnTriggerOrCollision(*item);
    return item;
  }
  Bun* CurrentBun() const {
    GrabObject* held = station->currentCraftingObj.Get();
    return held ? held->Owner().GetComponent<Bun>() : nullptr;
  }
  // An accepted topping becomes a child of the bun and can no longer be grabbed; both must hold. A
  // null bun gives false.
  static bool LaidOn(const GrabObject* item, const Bun* bun) {
    return bun && item->Owner().Parent() == &bun->Owner() && !item->canInteract;
  }

  CraftingStation* station = nullptr;
};

// Inside a test body the name Offer finds the fixture's method, which hides this struct, so the
// loop there declares its elements with auto.
struct Offer {
  int id;
  MeatType meat;
  bool accepted;
};

// One bun and the items offered to it in order. The fields from meatType on are the bun's expected
// state after the last offer, including the refused ones, which must leave no trace.
struct ComboCase {
  const char* name;
  int bunId;
  std::vector<Offer> offers;
  MeatType meatType;
  bool cheddar;
  bool lettuce;
  float shape0;
  // Expected weight of blend shape 1, which grows with the burger's stack: 35 for a patty alone,
  // 49 with cheddar, and 63 with cheddar and lettuce in either order. It stays 0 on a hot-dog bun.
  float shape1;
  const char* bunName;
};

TEST_F(CraftingTest, ToppingsAreLaidOnOnlyInTheAllowedCombinations) {
  constexpr int patty = item_id::kPatty, sausage = item_id::kSausage;
  constexpr int cheddar = item_id::kCheddar, lettuce = item_id::kLettuce;
  constexpr MeatType done = MeatType::Done, raw = MeatType::Raw;
  // Blend shape 0 starts at 100 on every bun: only a sausage on a hot-dog bun opens it.
  const ComboCase cases[] = {
      {"full burger",
       0,
       {{patty, done, true}, {cheddar, done, true}, {lettuce, done, true}},
       done,
       true,
       true,
       100,
       63,
       "汉堡包"},
      {"lettuce then cheddar",
       0,
       {{patty, done, true}, {lettuce, done, true}, {cheddar, done, true}},
       done,
       true,
       true,
       100,
       63,
       "汉堡包"},
      {"toppings before meat",
       0,
       {{cheddar, done, false}, {lettuce, done, false}, {patty, done, true}},
       done,
       false,
       false,
       100,
       35,
       "汉堡包"},
      {"second patty",
       0,
       {{patty, raw, true}, {patty, done, false}},
       raw,
       false,
       false,
       100,
       35,
       "汉堡包"},
      {"second cheddar",
       0,
       {{patty, done, true}, {cheddar, done, true}, {cheddar, done, false}},
       done,
       true,
       false,
       100,
       49,
       "汉堡包"},
      {"sausage on a burger bun",
       0,
       {{sausage, done, false}},
       MeatType::None,
       false,
       false,
       100,
       0,
       "bun"},
      {"hot dog with lettuce",
       1,
       {{sausage, raw, true}, {lettuce, done, true}},
       raw,
       false,
       true,
       0,
       0,
       "热狗"},
      {"cheddar on a hot-dog bun",
       1,
       {{sausage, done, true}, {cheddar, done, false}},
       done,
       false,
       false,
       0,
       0,
       "热狗"},
      {"patty on a hot-dog bun",
       1,
       {{patty, done, false}},
       MeatType::None,
       false,
       false,
       100,
       0,
       "bun"},
  };
  for (const ComboCase& c : cases) {
    SCOPED_TRACE(c.name);
    GrabObject* bunItem = Offer(c.bunId);
    Bun* bun = CurrentBun();
    // Stops the test if the bun was not taken, since the lines below dereference it.
    ASSERT_EQ(bun, bunItem);
    // A known starting name shows whether the bun was renamed: it is still "bun" in the cases
    // where no meat was accepted.
    bun->SetInteractableName("bun");
    bun->bunSkinMesh->SetBlendShapeWeight(0, 100);
    for (const auto& offer : c.offers) {
      SCOPED_TRACE(offer.id);
      // Acceptance is checked with no frame in between, so the new parent and the cleared
      // canInteract must be in place when the call returns.
      const GrabObject* item = Offer(offer.id, offer.meat);
      EXPECT_EQ(LaidOn(item, bun), offer.accepted);
    }
    EXPECT_EQ(bun->meatType, c.meatType);
    EXPECT_EQ(bun->hasCheddar, c.cheddar);
    EXPECT_EQ(bun->hasLettuce, c.lettuce);
    EXPECT_FLOAT_EQ(bun->bunSkinMesh->GetBlendShapeWeight(0), c.shape0);
    EXPECT_FLOAT_EQ(bun->bunSkinMesh->GetBlendShapeWeight(1), c.shape1);
    EXPECT_EQ(bun->interactableName, c.bunName);
    // Picking the bun up frees the station for the next case.
    station->OnGrabObjEquiped(*bun);
    EXPECT_FALSE(station->currentCraftingObj);
    // The station is shared by all cases, so the old bun is removed and a frame run before the
    // next one is offered.
    world.Destroy(&bun->Owner());
    Frames(1);
  }
}

TEST_F(CraftingTest, TheBunIsHeldOnceAndASecondBunIsIgnored) {
  GrabObject* first = Offer(item_id::kBurgerBun);
  EXPECT_EQ(station->currentCraftingObj.Get(), first);
  EXPECT_EQ(first->Owner().Parent(), station->bunPos.Get());
  EXPECT_TRUE(first->getMyRb()->IsKinematic());
  EXPECT_TRUE(first->canInteract);  // the bun stays pickable
  // Twenty frames outlast the placing motion, so if IsPlacing is true after the repeated contact
  // below, that contact must have started the motion again.
  Frames(20);
  EXPECT_FALSE(first->IsPlacing());

  // Resting on the station, it comes back every step: nothing starts again.
  station->OnTriggerOrCollision(*first);
  EXPECT_FALSE(first->IsPlacing());

  GrabObject* second = Offer(item_id::kHotdogBun);
  EXPECT_EQ(station->currentCraftingObj.Get(), first);
  EXPECT_NE(second->Owner().Parent(), station->bunPos.Get());

  // Picking up anything else changes nothing.
  station->OnGrabObjEquiped(*second);
  EXPECT_EQ(station->currentCraftingObj.Get(), first);
}

TEST_F(CraftingTest, MeatStateIsCopiedOnceAndCheddarMelts) {
  // The casts here are unchecked; they hold because Offer builds a Bun for a bun id and a Burger,
  // which is a Meat, for kPatty.
  Bun* bun = static_cast<Bun*>(Offer(item_id::kBurgerBun));
  auto* patty = static_cast<Meat*>(Offer(item_id::kPatty, MeatType::Raw));
  GrabObject* slice = Offer(item_id::kCheddar);
  EXPECT_EQ(bun->meatType, MeatType::Raw);
  patty->meatType = MeatType::Done;  // cooking later would not reach the bun
  EXPECT_EQ(bun->meatType, MeatType::Raw);
  // The melt is a blend shape on the slice's own mesh, and it already reads 62 without a frame
  // having run since the slice was laid on.
  EXPECT_FLOAT_EQ(slice->Owner().GetComponent<MeshRenderer>()->GetBlendShapeWeight(0), 62);
  // The highlight covers the bun with everything on it.
  EXPECT_EQ(bun->allObjectMeshes.size(), 3u);
}

TEST_F(CraftingTest, LettuceOnAHotdogBunShowsTheBunsOwnLeaf) {
  Bun* bun = static_cast<Bun*>(Offer(item_id::kHotdogBun));
  // The bun's own leaf starts hidden and must be assigned before the lettuce is offered, so that
  // the station has something to swap in.
  GameObject* own = world.CreateObject("OwnLettuce", &bun->Owner());
  own->SetActive(false);
  bun->lettuceObj = own;
  Offer(item_id::kSausage);
  GrabObject* leaf = Offer(item_id::kLettuce);
  // The offered leaf stays visible while it moves into place; the swap to the bun's own leaf is
  // checked after the motion has ended.
  EXPECT_TRUE(leaf->Owner().ActiveSelf());
  Frames(10);  // the 0.15 s placing motion
  EXPECT_FALSE(leaf->Owner().ActiveSelf());
  EXPECT_TRUE(own->ActiveSelf());
  EXPECT_TRUE(bun->hasLettuce);
}

}  // namespace
}  // namespace diner::test
