#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "bench/process_memory.h"
#include "interaction/level_bounds.h"
#include "tests/interaction/test_items.h"
#include "tests/player/player_rig.h"

namespace diner::test {
namespace {

// A 20 × 20 m floor with bounds a little larger, a counter spot, and one item on the floor.
class LevelBoundsTest : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    GameObject* managers = world.CreateObject("Managers");
    managers->AddComponent<GameManager>()->currentGrabObjects = world.CreateObject("GrabObjects");
    GameObject* level = world.CreateObject("Level");
    level->SetPosition(Vector3(0, 2, 0));
    bounds = level->AddComponent<LevelBounds>();
    bounds->size = Vector3(22, 8, 22);
    counter = world.CreateObject("Counter");
    counter->SetPosition(Vector3(1, 1, 1));
    bounds->returnSpot = counter;
    item = MakeItem("Bun", Vector3(0, 0.1f, 2));
    Settle();
    home = item->Owner().Position();
  }
  CountingGrab* MakeItem(const std::string& name, Vector3 position) {
    GameObject* o = MakeBox(world, name, position, Vector3(0.2f, 0.2f, 0.2f));
    o->AddComponent<Rigidbody>()->SetMass(0.5f);
    return o->AddComponent<CountingGrab>();
  }
  // Sends `g` far out, moving fast, as if thrown through a gap.
  void Fling(GrabObject* g, Vector3 where) {
    g->getMyRb()->SetVelocity(Vector3(0, -50, 30));
    g->Owner().SetPosition(where);
  }

  LevelBounds* bounds = nullptr;
  GameObject* counter = nullptr;
  CountingGrab* item = nullptr;
  Vector3 home;
};

TEST_F(LevelBoundsTest, AnItemBelowTheFloorOrOutsideComesBackStillToWhereItLay) {
  const Vector3 kOut[] = {Vector3(0, -40, 2), Vector3(30, 1, 0), Vector3(0, 1, -1e6f)};
  int returned = 0;
  for (Vector3 out : kOut) {
    Seconds(2.5f);  // each time after a stay at home
    Fling(item, out);
    Frames(2);
    EXPECT_TRUE(bounds->Contains(item->Owner().Position())) << out.x << " " << out.y;
    EXPECT_LT((item->Owner().Position() - home).Length(), 0.05f);
    EXPECT_LT(item->getMyRb()->Velocity().Length(), 1.0f) << "put back still";
    EXPECT_EQ(bounds->ReturnedCount(), ++returned);
  }
}

TEST_F(LevelBoundsTest, AnItemThatLeavesAgainAtOnceGoesToTheReturnSpot) {
  // Its home lies in a wall's skin, say: physics pushes it straight back out.
  Fling(item, Vector3(0, -40, 2));
  Frames(2);
  EXPECT_LT((item->Owner().Position() - home).Length(), 0.05f);
  Fling(item, Vector3(0, -40, 2));
  Frames(2);
  EXPECT_LT((item->Owner().Position() - counter->Position()).Length(), 0.05f);
  EXPECT_EQ(bounds->ReturnedCount(), 2);
}

TEST_F(LevelBoundsTest, AnItemNeverSeenInsideGoesToTheReturnSpot) {
  CountingGrab* lost = MakeItem("Lost", Vector3(0, -30, 0));
  Frames(2);
  EXPECT_LT((lost->Owner().Position() - counter->Position()).Length(), 0.05f);
  // With no spot it is left be, not fought over every step.
  bounds->returnSpot.Reset();
  CountingGrab* other = MakeItem("Other", Vector3(50, 1, 0));
  Frames(2);
  EXPECT_GT(other->Owner().Position().x, 40);
}

// Thousands lost at once (an authored scene could do it): a few a step go back, spread around
// the spot, the others wait; nothing piles into one place and memory stays flat.
TEST_F(LevelBoundsTest, FiveThousandLostItemsGoBackAFewAStepSpreadAroundTheSpot) {
  std::vector<CountingGrab*> lost;
  for (int i = 0; i < 5000; ++i)
    lost.push_back(MakeItem("Lost", Vector3(40 + i % 70 * 0.5f, -30 - i / 70 * 0.5f, 0)));
  Frames(30);
  const double before = ResidentMegabytes();
  const int returnedBefore = bounds->ReturnedCount();
  Frames(120);
  const int returned = bounds->ReturnedCount() - returnedBefore;
  EXPECT_GT(returned, 0);
  EXPECT_LE(returned, 4 * 120) << "more than a few a step";
  EXPECT_LT(ResidentMegabytes() - before, 64) << "memory grows with the lost items";
  std::set<std::pair<int, int>> places;  // 10 cm cells across the counter
  for (const CountingGrab* g : lost)
    if (bounds->Contains(g->Owner().Position()))
      places.insert({static_cast<int>(std::floor(g->Owner().Position().x * 10)),
                     static_cast<int>(std::floor(g->Owner().Position().z * 10))});
  EXPECT_GE(places.size(), 10u) << "piled in one place";
}

TEST_F(LevelBoundsTest, NotANumberIsOutsideAndIsPutBack) {
  EXPECT_FALSE(bounds->Contains(Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0)));
  EXPECT_FALSE(bounds->Contains(Vector3(0, std::numeric_limits<float>::infinity(), 0)));
  item->Owner().SetPosition(Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
  Frames(2);
  EXPECT_LT((item->Owner().Position() - home).Length(), 0.05f);
}

TEST_F(LevelBoundsTest, AnItemInTheHandGoesWhereThePlayerGoes) {
  rig.player->EquipGrabObj(item);
  bounds->Owner().SetPosition(Vector3(100, 0, 0));  // everything is outside now
  Frames(3);
  EXPECT_TRUE(item->isEquiped());
  EXPECT_EQ(bounds->ReturnedCount(), 0);
}

}  // namespace
}  // namespace diner::test
