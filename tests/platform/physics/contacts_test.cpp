/*
 * Steps small physics scenes and checks what their contact logs recorded: triggers entered, stayed
 * in and left, collisions struck, and pairs the layer matrix lets through. A test builds its scene
 * in a new fixture and adds logs before the first step, so the first contact is not missed. It
 * then runs a set time and reads the entries. Several checks rest on exact step counts at 0.02 s a
 * step.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/physics_fixture.h"

namespace diner {
namespace {

// A station trigger on the floor and an item dropped into it.
struct StationFixture : PhysicsFixture {
  StationFixture() {
    Floor(0);
    station = Trigger("Station", Vector3(0, 0.5f, 0), Vector3(2, 1, 2));
    stationLog = station->AddComponent<ContactLog>();
    // The item spans y 0.2 to 0.4, already inside the trigger's 0 to 1, so its enter comes on the
    // first step and not after a fall.
    item = Box("Item", Vector3(0, 0.3f, 0), Vector3(0.2f, 0.2f, 0.2f));
    itemLog = item->AddComponent<ContactLog>();
  }
  GameObject* station;
  GameObject* item;
  ContactLog* stationLog;
  ContactLog* itemLog;
};

TEST(Triggers, EnterOnceThenStayEveryStepEvenAsleepThenExit) {
  StationFixture f;
  f.Run(3);  // long enough for the item to fall asleep on the floor
  ASSERT_TRUE(f.item->GetComponent<Rigidbody>()->IsSleeping());
  EXPECT_EQ(f.stationLog->Count("enter Item"), 1);
  EXPECT_EQ(f.itemLog->Count("enter Station"), 1);
  EXPECT_EQ(f.stationLog->Count("stay Item"), 149);  // every later step of the 150
  EXPECT_EQ(f.stationLog->entries.front(), "enter Item");
  // x = 5 is well past the trigger's edge at x = 1, so the single step that follows must deliver
  // the exit, even though the item was asleep.
  f.item->SetPosition(Vector3(5, 0.3f, 0));
  f.Run(0.02f);
  EXPECT_EQ(f.stationLog->entries.back(), "exit Item");
  EXPECT_EQ(f.itemLog->entries.back(), "exit Station");
}

TEST(Triggers, ExitWhenEitherSideIsSwitchedOffOrDestroyed) {
  enum How { kDeactivateItem, kDisableItemCollider, kDestroyItem, kDeactivateStation };
  for (How how : {kDeactivateItem, kDisableItemCollider, kDestroyItem, kDeactivateStation}) {
    StationFixture f;
    f.Run(0.1f);
    ASSERT_EQ(f.stationLog->Count("enter Item"), 1);
    switch (how) {
      case kDeactivateItem:
        f.item->SetActive(false);
        break;
      case kDisableItemCollider:
        f.item->GetComponent<Collider>()->SetEnabled(false);
        break;
      case kDestroyItem:
        // The item pointer must not be used after this; the checks below read only the station's
        // log.
        f.world.Destroy(f.item);
        break;
      case kDeactivateStation:
        f.station->SetActive(false);
        break;
    }
    f.world.Frame(0.02f);
    if (how == kDeactivateStation) {
      // A switched-off object hears nothing; the item still learns that it left.
      EXPECT_EQ(f.itemLog->entries.back(), "exit Station") << how;
      EXPECT_EQ(f.stationLog->Count("exit Item"), 0) << how;
    } else {
      EXPECT_EQ(f.stationLog->Count("exit Item"), 1) << how;
    }
    // Five more steps show that the exit is not sent again.
    f.Run(0.1f);
    EXPECT_EQ(f.stationLog->Count("exit Item"), how == kDeactivateStation ? 0 : 1) << how;
  }
}

TEST(Triggers, StaticTriggerIgnoresStaticColliders) {
  PhysicsFixture f;
  f.Floor(0);
  // The zone reaches from y = -1 to 1 and so cuts into the floor: the log stays empty though the
  // two really overlap.
  GameObject* zone = f.Trigger("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2));
  auto* log = zone->AddComponent<ContactLog>();
  f.Run(0.1f);
  EXPECT_TRUE(log->entries.empty());
}

TEST(Collisions, EnterReachesTheColliderObjectAndTheBodyObjectOnce) {
  PhysicsFixture f;
  GameObject* floor = f.Floor(0);
  auto* floorLog = floor->AddComponent<ContactLog>();
  GameObject* item = f.world.CreateObject("Item");
  item->SetPosition(Vector3(0, 2, 0));
  item->AddComponent<Rigidbody>();
  auto* bodyLog = item->AddComponent<ContactLog>();
  // The collider sits on a child and the body on its parent. Both hear the hit, while the floor is
  // told the collider's object, Shell, and not Item.
  GameObject* shell = f.world.CreateObject("Shell", item);
  shell->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f, 0.4f, 0.4f));
  auto* shellLog = shell->AddComponent<ContactLog>();
  // The shell's underside starts at 1.8 m and lands after about 0.6 s at sqrt(2 × 9.81 × 1.8) ≈
  // 5.9 m/s. The remaining 1.4 s at rest must add no second hit.
  f.Run(2);
  EXPECT_EQ(bodyLog->Count("hit Floor"), 1);
  EXPECT_EQ(shellLog->Count("hit Floor"), 1);
  EXPECT_EQ(floorLog->Count("hit Shell"), 1);
  // Falling about 1.8 m: the impact speed is that of the fall, the normal points up at the item.
  EXPECT_NEAR(bodyLog->lastRelativeVelocity.y, -5.9f, 0.4f);
  EXPECT_NEAR(bodyLog->lastNormal.y, 1, 1e-3f);
  EXPECT_NEAR(floorLog->lastNormal.y, -1, 1e-3f);
}

TEST(Collisions, DeliveryOrderIsTheSameEveryRun) {
  const auto run = [] {
    PhysicsFixture f;
    f.Floor(0);
    std::vector<std::string> order;
    struct Order final : Component {};
    // Equal boxes at one height land on the same step, so timing cannot settle their order.
    for (int i = 0; i < 6; ++i)
      f.Box("B" + std::to_string(i), Vector3(1.5f * i, 1, 0));
    auto* log = f.world.Find("Floor")->AddComponent<ContactLog>();
    f.Run(1);
    return log->entries;
  };
  const auto a = run();
  // Without this count, two empty logs would compare equal and pass.
  EXPECT_EQ(a.size(), 6u);
  EXPECT_EQ(a, run());
}

TEST(LayerMatrix, HeldItemPassesThroughThePlayerButNotTheWorld) {
  PhysicsFixture f;
  f.Floor(0, Vector3(20, 1, 20), kDefaultLayer);
  GameObject* player = f.Box("Player", Vector3(0, 1, 0), Vector3(1, 1, 1), false, kBodyLayer);
  (void)player;
  // Were the pair to collide, the item would rest on the player's top at 1.5, with its centre near
  // 1.6.
  GameObject* held = f.Box("Held", Vector3(0, 3, 0), Vector3(0.2f, 0.2f, 0.2f), true, kHandLayer);
  f.Run(2);
  EXPECT_NEAR(held->Position().y, 0.1f, 0.02f);  // fell through the player's box onto the floor
  EXPECT_FALSE(f.Physics().LayersCollide(kBodyLayer, kHandLayer));
  EXPECT_TRUE(f.Physics().LayersCollide(kHandLayer, kDefaultLayer));
  EXPECT_TRUE(f.Physics().LayersCollide(kItemLayer, kOutlinedLayer));
}

TEST(LayerMatrix, ChangingALayerAtRunTimeChangesWhatCollides) {
  PhysicsFixture f;
  f.Floor(0, Vector3(20, 1, 20), kBodyLayer);
  GameObject* item = f.Box("Item", Vector3(0, 0.5f, 0), Vector3(1, 1, 1), true, kItemLayer);
  f.Run(0.5f);
  EXPECT_NEAR(item->Position().y, 0.5f, 0.02f);
  // The item is already resting on the floor, so the change must also end a contact that exists.
  // Free fall for 0.5 s covers about 1.2 m, enough to take the centre from 0.5 to below 0.
  item->SetLayer(kHandLayer);
  f.Run(0.5f);
  EXPECT_LT(item->Position().y, 0);
}

}  // namespace
}  // namespace diner

namespace diner {
namespace {

TEST(Triggers, ATriggerRidingOnABodyMovesWithItEveryStep) {
  PhysicsFixture f;
  f.Floor(0);
  GameObject* item = f.Box("Item", Vector3(0, 3, 0), Vector3(0.2f, 0.2f, 0.2f));
  GameObject* sensor = f.world.CreateObject("Sensor", item);
  auto* box = sensor->AddComponent<BoxCollider>();
  box->SetSize(Vector3(0.6f, 0.6f, 0.6f));
  box->SetTrigger(true);
  // The item falls for all 20 steps, about 0.8 m from a height of 3. Bounds one step late would be
  // off by about 0.004 m on the first step already, far over the 1e-4 allowed.
  for (int i = 0; i < 20; ++i) {
    f.world.Frame(0.02f);
    EXPECT_NEAR(box->GetBounds().center.y, item->Position().y, 1e-4f) << i;
  }
  EXPECT_EQ(box->AttachedRigidbody(), item->GetComponent<Rigidbody>());
}

}  // namespace
}  // namespace diner
