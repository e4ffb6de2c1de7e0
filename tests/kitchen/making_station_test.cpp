// The making station: parts only in order, one assembled hot dog 0.3 s after the third.
#include <gtest/gtest.h>

#include <vector>

#include "game/item_kinds.h"
#include "kitchen/making_station.h"
#include "tests/kitchen/station_world.h"

namespace diner::test {
namespace {

// Feeds parts to a station with three spots and reads back which spots are filled, as item ids
// with -1 for an empty one. Parts are offered by a direct call, so a refusal or a pick-up is
// decided by the station alone and not by where the part lies. The third part closes the station,
// a delay follows, and one new hot dog replaces the parts; picking it up opens the station again.
class MakingTest : public StationWorld {
 protected:
  void SetUp() override {
    StationWorld::SetUp();
    station = MakeStation<MakingStation>("Making", Vector3(-2, 0.1f, 0), Vector3(1, 0.2f, 0.4f));
    for (int i = 0; i < 3; ++i) {
      GameObject* spot = world.CreateObject("Spot" + std::to_string(i), &station->Owner());
      // Spots lie at x = -0.3, 0 and 0.3, and their index is also the assembly order.
      spot->SetLocalPosition(Vector3(-0.3f + 0.3f * i, 0.1f, 0));
      station->objectPositions.push_back({spot, nullptr});
    }
    Frames(1);
  }

  // Offers a part of `id` from far away, so that only the direct call reaches the station.
  GrabObject* Offer(int id) {
    // Both arms of the conditional need a common pointer type, hence the cast of the bun to
    // GrabObject.
    GrabObject* part =
        id == item_id::kSausage
            ? MakeItem<Hotdog>("Sausage", id, Vector3(4, 0.05f, 4))
            : static_cast<GrabObject*>(MakeItem<Bun>("Bun", id, Vector3(4, 0.05f, 4)));
    Frames(1);
    station->OnTriggerOrCollision(*part);
    return part;
  }
  std::vector<int> Filled() const {
    std::vector<int> ids;
    for (const auto& position : station->objectPositions)
      ids.push_back(position.grabObjOnPos ? position.grabObjOnPos->grabObjectID.id : -1);
    return ids;
  }

  MakingStation* station = nullptr;
};

TEST_F(MakingTest, PartsAreTakenOnlyInAssemblyOrder) {
  struct Case {
    const char* name;
    std::vector<int> offers;
    std::vector<int> filled;
  };
  // In the last case 2 and 1 are refused because spot 0 is still empty; then 0 fills it and the
  // next 1 fits spot 1, giving {0, 1, -1}.
  const Case cases[] = {
      {"sausage first", {2}, {-1, -1, -1}},
      {"hot-dog bun first", {1}, {-1, -1, -1}},
      {"two burger buns", {0, 0}, {0, -1, -1}},
      {"sausage before the second bun", {0, 2}, {0, -1, -1}},
      {"out of order, then in order", {2, 1, 0, 1}, {0, 1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& position : station->objectPositions) {
      // The part is destroyed before Reset drops the reference to it. Reset empties the spot at
      // once, so the next case starts clean.
      if (position.grabObjOnPos) world.Destroy(&position.grabObjOnPos->Owner());
      position.grabObjOnPos.Reset();
    }
    for (int id : c.offers)
      Offer(id);
    EXPECT_EQ(Filled(), c.filled);
    EXPECT_TRUE(station->AcceptingParts());
  }
}

TEST_F(MakingTest, ThreePartsBecomeOneHotdog) {
  // Elements of a braced list are evaluated from left to right, so the parts really are offered in
  // assembly order.
  GrabObject* parts[] = {Offer(item_id::kBurgerBun), Offer(item_id::kHotdogBun),
                         Offer(item_id::kSausage)};
  // An unusual drag on the middle part; finding 0.7 on the finished hot dog shows that the value
  // is carried over from there.
  parts[1]->getMyRb()->SetDrag(0.7f);
  for (GrabObject* part : parts) {
    EXPECT_FALSE(part->canInteract);
    EXPECT_EQ(part->Owner().Layer(), kDefaultLayer);
  }
  EXPECT_FALSE(station->AcceptingParts());
  EXPECT_EQ(Offer(item_id::kBurgerBun)->Owner().Parent(), items);  // closed meanwhile
  // The extra Offer above ran a frame of its own, so 14 frames (0.28 s) have passed since the
  // sausage was taken. Three more bring it to 0.34 s, past the delay.
  Frames(13);                                                      // 0.26 s
  EXPECT_EQ(world.Find("CompleteHotdog"), nullptr);
  Frames(3);
  GameObject* hotdog = world.Find("CompleteHotdog");
  ASSERT_NE(hotdog, nullptr);

  auto* item = hotdog->GetComponent<GrabObject>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->grabObjectID, item_id::kAssembledHotdog);
  EXPECT_FLOAT_EQ(item->throwForce, 60);
  EXPECT_EQ(item->interactableName, "热狗");
  auto* body = hotdog->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->Mass(), 0.13f);
  EXPECT_FLOAT_EQ(body->Drag(), 0.7f);
  EXPECT_FALSE(body->UseGravity());
  EXPECT_FALSE(body->IsKinematic());
  // The body is not kinematic, so gravity off and all axes frozen are what hold the hot dog in
  // place on the station.
  EXPECT_EQ(body->Constraints(), RigidbodyConstraints::FreezeAll);
  auto* box = hotdog->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->Size().x, 0.37f);
  EXPECT_FLOAT_EQ(box->Size().y, 0.17f);
  EXPECT_FLOAT_EQ(box->Size().z, 0.218f);
  EXPECT_FLOAT_EQ(box->Center().y, -0.015f);

  // Gives the removal of the parts' own components a frame to take effect; what stays under the
  // hot dog has no body, collider or grab component.
  Frames(1);
  for (const auto& position : station->objectPositions)
    (void)position;
  ASSERT_EQ(hotdog->ChildCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const GameObject* part = hotdog->Child(i);
    EXPECT_EQ(part->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(part->GetComponent<Collider>(), nullptr);
    EXPECT_EQ(part->GetComponent<GrabObject>(), nullptr);
  }
  // The finished hot dog takes the middle spot, and while it lies there the station stays closed.
  EXPECT_EQ(station->objectPositions[1].grabObjOnPos.Get(), item);
  EXPECT_FALSE(station->objectPositions[0].grabObjOnPos);  // the parts are gone
  EXPECT_FALSE(station->AcceptingParts());

  // Picking up the hot dog opens the station again with every spot empty.
  rig.player->EquipGrabObj(item);
  EXPECT_TRUE(station->AcceptingParts());
  EXPECT_EQ(Filled(), (std::vector<int>{-1, -1, -1}));
}

TEST_F(MakingTest, APartLostBeforeAssemblyReopensTheStation) {
  Offer(item_id::kBurgerBun);
  GrabObject* middle = Offer(item_id::kHotdogBun);
  Offer(item_id::kSausage);
  world.Destroy(&middle->Owner());
  // 20 frames are 0.4 s, well past the delay. The two surviving parts must not keep their spots
  // either, or the station could not start again from the first part.
  Frames(20);
  EXPECT_EQ(world.Find("CompleteHotdog"), nullptr);
  EXPECT_TRUE(station->AcceptingParts());
  EXPECT_EQ(Filled(), (std::vector<int>{-1, -1, -1}));
}

}  // namespace
}  // namespace diner::test
