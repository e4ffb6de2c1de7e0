/*
 * Checks ray casts and overlap queries against three objects in a row along +z. QueryFixture
 * creates them anew for each test that needs them, and the tests ask the physics world directly,
 * without running a frame first. The expected distances and names follow from where the faces of
 * the unit boxes lie.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/physics/physics_fixture.h"

namespace diner {
namespace {

// Along z the zone spans 2.5 to 3.5, the solid box 4.5 to 5.5 and the one behind 7.5 to 8.5. The
// solid box is created before the zone though it lies farther away, which lets tests tell creation
// order from distance order.
struct QueryFixture : PhysicsFixture {
  QueryFixture() {
    solid = Box("Solid", Vector3(0, 0, 5), Vector3::One(), false, kItemLayer);
    trigger = Trigger("Zone", Vector3(0, 0, 3), Vector3::One());
    behind = Box("Behind", Vector3(0, 0, 8), Vector3::One(), false, kDefaultLayer);
  }
  GameObject* solid;
  GameObject* trigger;
  GameObject* behind;
};

TEST(Raycast, ReportsTheFirstHitWithPointNormalAndDistance) {
  QueryFixture f;
  // The direction has length 2 on purpose: the distance must still come out in world units, 4.5 to
  // the near face, and not be scaled by it.
  const RaycastHit hit =
      f.Physics().Raycast(Vector3(), Vector3(0, 0, 2), 100, kAllLayers, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject, f.solid);
  EXPECT_EQ(hit.collider, f.solid->GetComponent<Collider>());
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
}

TEST(Raycast, MasksTriggersAndRangeDecideWhatIsHit) {
  struct Case {
    const char* name;
    LayerMask mask;
    QueryTriggers triggers;
    float range;
    const char* expected;  // null: nothing
  };
  // Each row changes what the ray may hit. A range of 4 ends before the solid box's face at 4.5,
  // and an empty mask matches no layer even with triggers included.
  const Case cases[] = {
      {"triggers included", kAllLayers, QueryTriggers::Collide, 100, "Zone"},
      {"triggers ignored", kAllLayers, QueryTriggers::Ignore, 100, "Solid"},
      {"mask skips layer 6", LayerMask::Of({0}), QueryTriggers::Ignore, 100, "Behind"},
      {"too short", kAllLayers, QueryTriggers::Ignore, 4, nullptr},
      {"empty mask", LayerMask(), QueryTriggers::Collide, 100, nullptr},
  };
  QueryFixture f;
  for (const Case& c : cases) {
    const RaycastHit hit =
        f.Physics().Raycast(Vector3(), Vector3::Forward(), c.range, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(hit) << c.name;
      // A miss must leave the result at its defaults, with no remains of a rejected candidate.
      EXPECT_EQ(hit.distance, 0) << c.name;
      EXPECT_EQ(hit.point, Vector3()) << c.name;
    } else {
      ASSERT_TRUE(hit) << c.name;
      EXPECT_EQ(hit.gameObject->Name(), c.expected) << c.name;
    }
  }
}

TEST(Raycast, AllHitsComeNearestFirst) {
  QueryFixture f;
  const auto hits = f.Physics().RaycastAll(Vector3(), Vector3::Forward());
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject, f.trigger);
  EXPECT_EQ(hits[1].gameObject, f.solid);
  EXPECT_EQ(hits[2].gameObject, f.behind);
}

TEST(Raycast, StartingInsideAColliderDoesNotHitIt) {
  QueryFixture f;
  // The ray starts at the solid box's centre, so the next thing it can report is the box behind.
  const RaycastHit hit = f.Physics().Raycast(Vector3(0, 0, 5), Vector3::Forward(), 100, kAllLayers,
                                             QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject, f.behind);
}

TEST(Raycast, ZeroDirectionHitsNothing) {
  QueryFixture f;
  // The origin lies inside the solid box, yet without a direction there is still no hit.
  EXPECT_FALSE(f.Physics().Raycast(Vector3(0, 0, 5), Vector3()));
}

TEST(Overlap, BoxAndSphereFindWhatTheyTouch) {
  QueryFixture f;
  PhysicsWorld& p = f.Physics();
  const auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs)
      out.push_back(c->Owner().Name());
    return out;
  };
  // A box reaching from the trigger to the solid box, in creation order.
  EXPECT_EQ(names(p.OverlapBox(Vector3(0, 0, 4), Vector3(0.2f, 0.2f, 1))),
            (std::vector<std::string>{"Solid", "Zone"}));
  EXPECT_EQ(names(p.OverlapBox(Vector3(0, 0, 4), Vector3(0.2f, 0.2f, 1), Quaternion::Identity(),
                               kAllLayers, QueryTriggers::Ignore)),
            (std::vector<std::string>{"Solid"}));
  // Rotated 90° about Y the long box lies across and touches nothing.
  EXPECT_TRUE(
      p.OverlapBox(Vector3(0, 0, 4), Vector3(0.2f, 0.2f, 1), Quaternion::Euler(0, 90, 0)).empty());
  // The sphere spans z 5.4 to 7.6 and so reaches 0.1 into the box on either side.
  EXPECT_EQ(names(p.OverlapSphere(Vector3(0, 0, 6.5f), 1.1f)),
            (std::vector<std::string>{"Solid", "Behind"}));
  EXPECT_TRUE(p.CheckBox(Vector3(0, 0, 8), Vector3(0.1f, 0.1f, 0.1f)));
  // The same place as above, but the box there is on the default layer, which this mask leaves
  // out.
  EXPECT_FALSE(p.CheckBox(Vector3(0, 0, 8), Vector3(0.1f, 0.1f, 0.1f), Quaternion::Identity(),
                          LayerMask::Of({kItemLayer})));
  EXPECT_FALSE(p.CheckSphere(Vector3(0, 5, 0), 1));
}

TEST(Overlap, SeesCollidersAddedThisFrame) {
  PhysicsFixture f;
  GameObject* box = f.Box("New", Vector3(0, 0, 0), Vector3::One(), true);
  EXPECT_TRUE(f.Physics().CheckSphere(Vector3(), 0.1f));
  // The body must already be linked to its collider, though no step has run.
  EXPECT_EQ(f.Physics().OverlapSphere(Vector3(), 0.1f).at(0)->AttachedRigidbody(),
            box->GetComponent<Rigidbody>());
}

}  // namespace
}  // namespace diner
