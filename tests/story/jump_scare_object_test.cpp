// Jump scares: the view and line-of-sight tests, markers with and without their colliders, the
// reversed mode, the distance and box gates, firing once; the shadow figure's burst.
#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "story/shadow_guy.h"
#include "tests/story/story_world.h"

namespace diner::test {
namespace {

// Each test places a scare in a small physics world, runs a few frames and counts how often its
// reaction was raised. The player stands at the origin looking along +z, so a scare's position
// alone decides whether it starts in view. A table of cases turns on one rule at a time: walls,
// markers, the reversed mode and the gates. Separate tests then move or turn the player, because
// those rules depend on what changes between frames. The shadow tests reuse the same scene with a
// derived scare that also owns a particle cloud.
constexpr const char* kReaction = "Scare";

class JumpScareTest : public StoryWorld {
 protected:
  void SetUp() override {
    StoryWorld::SetUp();
    game->playerMask = LayerMask::Of({kPlayerLayer});
    rig.player->Teleport(Vector3(0, 1, 0), 0);  // looking along +z
    Frames(1);
  }
  // A wall across the view 2 m ahead.
  void BuildWall() { MakeBox(world, "Wall", Vector3(0, 1.5f, 2), Vector3(6, 3, 0.1f)); }
  // A scare with a 0.5 m body at `position`; T is the scare's class.
  template <class T = JumpScareObject>
  T* MakeScare(Vector3 position, float yaw = 0) {
    GameObject* object = world.CreateObject("Scare");
    object->SetPosition(position);
    object->SetEulerAngles(Vector3(0, yaw, 0));
    object->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.5f));
    auto* scare = object->AddComponent<T>();
    scare->reactionName = kReaction;
    return scare;
  }
  GameObject* AddMarker(JumpScareObject& scare, Vector3 position, bool collider,
                        bool underScare = false) {
    // The name takes the number of markers so far, so the first is Marker0. A null parent puts the
    // marker at the top of the world; otherwise it becomes a child of the scare.
    GameObject* point = world.CreateObject("Marker" + std::to_string(scare.points.size()),
                                           underScare ? &scare.Owner() : nullptr);
    point->SetPosition(position);
    if (collider) point->AddComponent<BoxCollider>()->SetSize(Vector3(0.2f, 0.2f, 0.2f));
    scare.points.push_back(point);
    return point;
  }
};

// The defaults describe an open view with no gate and a scare that stays quiet, so a row names
// only what differs from that.
struct ScareCase {
  const char* name;
  Vector3 position;                // the scare's
  bool wall = false;               // a wall 2 m ahead
  std::vector<Vector3> markers;    // marker points
  bool markerColliders = false;    // each marker carries a small collider
  bool markersUnderScare = false;  // the markers hang under the scare's object
  bool checkPointColliders = false;
  bool reversed = false;
  bool needsToBeClose = false;
  bool hasToBeInTheBox = false;
  Vector3 boxOffset;
  float yaw = 0;  // the scare's turn; the box does not follow it
  bool fires = false;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScareCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ScareCase& c, std::ostream* os) {
  *os << c.name;
}

ScareCase Case(const char* name, Vector3 position, bool fires) {
  ScareCase c;
  c.name = name;
  c.position = position;
  c.fires = fires;
  return c;
}
// Takes the case by value, changes that copy and returns it, which lets a row of the constant
// table set extra fields inside its initializer.
template <class F>
ScareCase With(ScareCase c, F change) {
  change(c);
  return c;
}

const Vector3 kAhead(0, 1.6f, 4);    // in view, behind the wall when there is one
const Vector3 kBehind(0, 1.6f, -3);  // behind the camera
const Vector3 kAside(10, 1.6f, 1);   // far outside the view

// The table has to stay below the three positions it copies: globals in one source file are
// initialized in the order they are defined.
const ScareCase kCases[] = {
    Case("InView", kAhead, true),
    Case("BehindTheCamera", kBehind, false),
    Case("OutsideTheView", kAside, false),
    With(Case("BehindAWall", kAhead, false), [](ScareCase& c) { c.wall = true; }),
    With(Case("MarkerBehindAWallCounts", kBehind, true),
         [](ScareCase& c) {
           // The scare is behind the camera, so only the marker can fire it. With the collider
           // check off, the wall in front of the marker does not hide it.
           c.wall = true;
           c.markers = {kAhead};
         }),
    With(Case("MarkerBehindAWallWithItsColliderChecked", kBehind, false),
         [](ScareCase& c) {
           // The same scene as the row before, but now the line of sight must reach the marker's
           // collider and the wall stops it.
           c.wall = true;
           c.markers = {kAhead};
           c.markerColliders = c.checkPointColliders = true;
         }),
    With(Case("MarkerInClearView", kBehind, true),
         [](ScareCase& c) {
           // One seen marker is enough: the first is far outside the view, the second is in the
           // clear.
           c.markers = {kAside, kAhead};
           c.markerColliders = c.checkPointColliders = true;
         }),
    With(Case("MarkerInsideTheScareItself", kAhead, true),
         [](ScareCase& c) {
           // The scare's body reaches 0.25 m from its centre and the marker's collider ends 0.1 +
           // 0.1 = 0.2 m above it, so the marker is buried in the body. The scare's own collider
           // must not count as an obstacle.
           c.markers = {kAhead + Vector3(0, 0.1f, 0)};
           c.markerColliders = c.checkPointColliders = true;
         }),
    With(Case("MarkerHangingInsideTheScare", kAhead, true),
         [](ScareCase& c) {
           c.markers = {kAhead + Vector3(0, 0.1f, 0)};
           c.markerColliders = c.checkPointColliders = c.markersUnderScare = true;
         }),
    With(Case("MarkersOutOfViewOnly", kAhead, false),
         [](ScareCase& c) {
           // Once there are markers they replace the scare's own position: the scare is in plain
           // view here and still does not fire.
           c.markers = {kBehind, kAside};
         }),
    With(Case("ReversedFiresWhenNoMarkerIsSeen", kAhead, true),
         [](ScareCase& c) {
           c.reversed = true;
           c.markers = {kBehind, kAside};
         }),
    With(Case("ReversedHoldsWhileAMarkerIsSeen", kBehind, false),
         [](ScareCase& c) {
           // Reversed needs every marker out of sight, so the single one ahead holds the scare
           // back.
           c.reversed = true;
           c.markers = {kBehind, kAhead};
         }),
    With(Case("ReversedWithoutMarkersFiresInViewEvenBehindAWall", kAhead, true),
         [](ScareCase& c) {
           // With no markers, reversed falls back to the scare's own position and asks only
           // whether it is in view; the wall is not considered.
           c.reversed = true;
           c.wall = true;
         }),
    With(Case("ReversedWithoutMarkersHoldsOutOfView", kBehind, false),
         [](ScareCase& c) { c.reversed = true; }),
    With(Case("CloseAtFourMetres", Vector3(0, 1, 4), true),
         [](ScareCase& c) { c.needsToBeClose = true; }),
    With(Case("NotCloseAtFourMetresAndABit", Vector3(0, 1, 4.01f), false),
         [](ScareCase& c) { c.needsToBeClose = true; }),
    With(Case("PlayerInTheBox", kAhead, true),
         [](ScareCase& c) {
           // Added to the scare at (0, 1.6, 4), this offset puts the box's centre at (0, 1, 0),
           // exactly where the player stands. Without it the box spans z 3 to 5 and misses the
           // player.
           c.hasToBeInTheBox = true;
           c.boxOffset = Vector3(0, -0.6f, -4);
         }),
    With(Case("PlayerOutsideTheBox", kAhead, false),
         [](ScareCase& c) { c.hasToBeInTheBox = true; }),
    With(Case("TurningTheScareDoesNotTurnTheBox", kAhead, true),
         [](ScareCase& c) {
           // If the box turned with the scare, the offset of -4 would become +4 and the centre
           // would land at z = 8, away from the player.
           c.hasToBeInTheBox = true;
           c.boxOffset = Vector3(0, -0.6f, -4);
           c.yaw = 180;
         }),
};

class ScareCaseTest : public JumpScareTest, public ::testing::WithParamInterface<ScareCase> {};

TEST_P(ScareCaseTest, FiresExactlyWhenSeenAndLetThrough) {
  const ScareCase& c = GetParam();
  if (c.wall) BuildWall();
  JumpScareObject* scare = MakeScare(c.position, c.yaw);
  scare->checkPointColliders = c.checkPointColliders;
  scare->reversed = c.reversed;
  // The limit includes 4 m itself. The two distance rows sit at the player's height of 1, so their
  // distances are exactly 4 and 4.01, and only the first fires.
  scare->needsToBeClose = c.needsToBeClose;
  scare->hasToBeInTheBox = c.hasToBeInTheBox;
  scare->boxOffset = c.boxOffset;
  scare->boxSize = Vector3(2, 2, 2);
  for (const Vector3& marker : c.markers)
    AddMarker(*scare, marker, c.markerColliders, c.markersUnderScare);
  Frames(3);
  // A count is compared, not a flag, so a scare that fired again in a later frame of the three
  // would fail with 2 or 3.
  EXPECT_EQ(Raised(kReaction), c.fires ? 1 : 0);
  EXPECT_EQ(scare->Triggered(), c.fires);
  // A scare switches its component off when it fires; one that is held back has to stay enabled to
  // keep looking.
  EXPECT_EQ(scare->IsEnabled(), !c.fires);
}

// The case names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Views, ScareCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JumpScareTest, AScareHeldBackByItsGateFiresOnceThePlayerComesCloseAndNeverAgain) {
  JumpScareObject* scare = MakeScare(Vector3(0, 1.6f, 6));
  scare->needsToBeClose = true;
  Frames(5);
  EXPECT_EQ(Raised(kReaction), 0);
  // The distance drops from about 6 m to the root of 3.5² + 0.6², about 3.55 m, which is inside
  // the 4 m limit.
  rig.player->Teleport(Vector3(0, 1, 2.5f), 0);
  Frames(3);
  EXPECT_EQ(Raised(kReaction), 1);
  // Switching the object off and on and enabling the component again are the ways a spent scare
  // could wake up. The record of having fired has to outlast them.
  scare->Owner().SetActive(false);
  scare->Owner().SetActive(true);
  scare->SetEnabled(true);
  Frames(5);
  EXPECT_EQ(Raised(kReaction), 1);
}

TEST_F(JumpScareTest, AScareTurnedToFiresOnlyWhenTheViewReachesIt) {
  MakeScare(Vector3(4, 1.6f, 0));  // to the right
  Frames(5);
  EXPECT_EQ(Raised(kReaction), 0);
  // A yaw of 90 turns the view from +z to +x, where the scare stands.
  rig.player->Teleport(Vector3(0, 1, 0), 90);
  Frames(2);
  EXPECT_EQ(Raised(kReaction), 1);
}

class ShadowGuyTest : public JumpScareTest {
 protected:
  ShadowGuy* MakeShadow(Vector3 position) {
    auto* shadow = MakeScare<ShadowGuy>(position);
    // The cloud starts as a child of the shadow, so the burst has to detach it before the shadow
    // is switched off.
    GameObject* cloud = world.CreateObject("Particles", &shadow->Owner());
    shadow->shadowParticles = cloud->AddComponent<ParticleSystem>();
    return shadow;
  }
};

TEST_F(ShadowGuyTest, BurstsIntoItsParticlesAndVanishesShortlyAfterBeingSeen) {
  ShadowGuy* shadow = MakeShadow(kAhead);
  Frames(2);
  EXPECT_EQ(Raised(kReaction), 1);
  // The reaction comes first and the figure stays for a moment; it is gone only after the further
  // 0.2 s.
  EXPECT_TRUE(shadow->Owner().ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(shadow->Owner().ActiveSelf());
  ParticleSystem* particles = shadow->shadowParticles.Get();
  ASSERT_NE(particles, nullptr);
  // A cloud still under the inactive shadow would be inactive too. Detaching it must also keep its
  // world position, which the last check compares with the shadow's place.
  EXPECT_EQ(particles->Owner().Parent(), nullptr);
  EXPECT_TRUE(particles->Owner().ActiveInHierarchy());
  EXPECT_TRUE(particles->IsPlaying());
  EXPECT_NEAR(Distance(particles->Owner().Position(), kAhead), 0, 1e-4f);
}

TEST_F(ShadowGuyTest, HeldBackByItsGateItVanishesWithoutItsReaction) {
  // At 8 m the shadow is in view but beyond the 4 m limit. The gate holds back only the reaction;
  // being seen still makes the figure burst and vanish.
  ShadowGuy* shadow = MakeShadow(Vector3(0, 1.6f, 8));
  shadow->needsToBeClose = true;
  Seconds(0.5f);
  EXPECT_FALSE(shadow->Owner().ActiveSelf());
  EXPECT_TRUE(shadow->Exploded());
  EXPECT_EQ(Raised(kReaction), 0);
}

}  // namespace
}  // namespace diner::test
