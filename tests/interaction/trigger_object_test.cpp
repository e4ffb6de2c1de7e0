/*
 * Drives a trigger station through its two sources of hook calls: physics contacts and exits,
 * which need simulated time to pass, and the player's equip event, which reaches the station
 * inside EquipGrabObj. A test starts with one station, Grill, adds items or further stations, and
 * mostly compares the strings the hooks appended to calls. Items meant to touch Grill start inside
 * its box at (0, 0.3, 3); those placed elsewhere show what arrives without contact.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/collision.h"
#include "tests/interaction/test_items.h"
#include "tests/player/player_rig.h"

namespace diner::test {
namespace {

// A station whose trigger box sits on the floor 3 m in front of the player.
class TriggerTest : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    station = MakeStation("Grill", Vector3(0, 0.5f, 3));
  }

  CountingStation* MakeStation(const std::string& name, Vector3 position) {
    GameObject* o = MakeBox(world, name, position, Vector3(1, 1, 1));
    o->GetComponent<BoxCollider>()->SetTrigger(true);
    return o->AddComponent<CountingStation>();
  }
  GrabObject* MakeItem(const std::string& name, Vector3 position) {
    GameObject* o = MakeBox(world, name, position, Vector3(0.2f, 0.2f, 0.2f));
    o->AddComponent<Rigidbody>()->SetMass(0.2f);
    return o->AddComponent<GrabObject>();
  }
  // Matches whole strings on Grill alone, so a test with a second station must read that station's
  // calls itself.
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(station->calls.begin(), station->calls.end(), call));
  }

  CountingStation* station = nullptr;
};

TEST_F(TriggerTest, AnItemRestingInsideIsReportedOnEveryPhysicsStep) {
  MakeItem("Patty", Vector3(0, 0.3f, 3));
  Seconds(1);  // 50 physics steps
  EXPECT_GE(Count("contact:Patty"), 49);
  EXPECT_LE(Count("contact:Patty"), 51);
}

TEST_F(TriggerTest, TheItemInHandReachesNoHookAndLiftingItOutIsOnlyAnEquip) {
  GrabObject* item = MakeItem("Patty", Vector3(0, 0.3f, 3));
  Seconds(0.5f);
  // Drops the contacts from the resting phase, so the exact comparison below would show any
  // contact or exit reported after the equip.
  station->calls.clear();
  rig.player->EquipGrabObj(item);
  Seconds(1);
  EXPECT_EQ(station->calls, std::vector<std::string>{"equip:Grill:Patty"});
}

TEST_F(TriggerTest, ContactsAreIgnoredWhileNotInteractableButEquipsStillArrive) {
  station->canInteract = false;
  GrabObject* item = MakeItem("Patty", Vector3(0, 0.3f, 3));
  Seconds(0.5f);
  EXPECT_EQ(station->contacts, 0);
  rig.player->EquipGrabObj(item);
  EXPECT_EQ(station->calls, std::vector<std::string>{"equip:Grill:Patty"});
}

TEST_F(TriggerTest, ObjectsWithoutAGrabObjectAreIgnored) {
  GameObject* crate = MakeBox(world, "Crate", Vector3(0, 0.3f, 3), Vector3(0.2f, 0.2f, 0.2f));
  // The crate has a body and shares Patty's size and place, but it carries no GrabObject.
  crate->AddComponent<Rigidbody>();
  Seconds(0.5f);
  EXPECT_TRUE(station->calls.empty());
}

TEST_F(TriggerTest, LeavingLogsTheColliderForDevelopersAndReportsTheExit) {
  GrabObject* item = MakeItem("Patty", Vector3(0, 0.3f, 3));
  Seconds(0.5f);
  // Moves the item over 5 m in one jump; the frames that follow let physics notice that the
  // overlap ended.
  item->Owner().SetPosition(Vector3(5, 0.3f, 5));
  Frames(3);
  EXPECT_EQ(Count("exit:Patty"), 1);
  const auto& history = world.log.History();
  EXPECT_TRUE(std::any_of(history.begin(), history.end(), [](const LogEntry& e) {
    return e.message == "Patty" && e.type == LogType::Debug;
  }));
}

TEST_F(TriggerTest, CollisionsLookTheItemUpOnTheOtherBody) {
  GrabObject* item = MakeItem("Bun", Vector3(4, 0.3f, 0));
  GameObject* part = MakeBox(world, "Crust", Vector3(4, 0.5f, 0), Vector3(0.1f, 0.1f, 0.1f));
  part->SetParent(&item->Owner(), true);
  Frames(1);
  // The collision is filled in by hand because Bun lies far from Grill, so the count can only come
  // from these direct calls.
  Collision hit;
  hit.collider = part->GetComponent<Collider>();
  hit.rigidbody = item->Owner().GetComponent<Rigidbody>();
  hit.gameObject = part;
  station->OnCollisionEnter(hit);
  EXPECT_EQ(Count("contact:Bun"), 1);
  hit.rigidbody = nullptr;  // a static part without the item's body is not an item
  station->OnCollisionEnter(hit);
  EXPECT_EQ(Count("contact:Bun"), 1);
}

TEST_F(TriggerTest, EquipNotificationsRunInSubscriptionOrder) {
  Frames(1);  // the grill subscribes first
  MakeStation("Bin", Vector3(-3, 0.5f, 0));
  auto* bin = world.Find("Bin")->GetComponent<CountingStation>();
  // Cup lies inside neither station's box, so both notices come from the equip event and not from
  // contact.
  GrabObject* item = MakeItem("Cup", Vector3(3, 0.3f, 0));
  Frames(1);
  std::vector<std::string> order;
  // The callback notes how many calls each station holds when it runs; grill:1,bin:0 would mean it
  // ran before Bin was told.
  rig.player->onGrabObjEquip.Subscribe(*rig.player, [&](GrabObject&) {
    order.push_back("grill:" + std::to_string(station->calls.size()) +
                    ",bin:" + std::to_string(bin->calls.size()));
  });
  rig.player->EquipGrabObj(item);
  EXPECT_EQ(station->calls, std::vector<std::string>{"equip:Grill:Cup"});
  EXPECT_EQ(bin->calls, std::vector<std::string>{"equip:Bin:Cup"});
  EXPECT_EQ(order, std::vector<std::string>{"grill:1,bin:1"});  // both ran before a later one
}

TEST_F(TriggerTest, OnlyClickableStationsStayOnTheInteractableLayer) {
  CountingStation* bell = MakeStation("Bell", Vector3(2, 0.5f, 2));
  // Set before the first frame, after which both layers are read.
  bell->isClickable = true;
  Frames(1);
  EXPECT_EQ(station->Owner().Layer(), kDefaultLayer);
  EXPECT_EQ(bell->Owner().Layer(), kInteractableLayer);
}

}  // namespace
}  // namespace diner::test
