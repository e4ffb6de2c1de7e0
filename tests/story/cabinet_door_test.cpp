// Cabinet doors: the short way round on the hinge axis (through 0), a press reversing a swing,
// the locked rattle, the collider that stays passable while the player is within reach and
// gets its shape back, and the unlock nudge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "story/cabinet_door.h"
#include "tests/story/story_world.h"

namespace diner::test {
namespace {

// The angle a on the circle, in [0, 360).
float Wrap(float a) {
  const float r = std::fmod(a, 360.0f);
  return r < 0 ? r + 360 : r;
}
// How far apart two angles are on the circle, 0..180.
float Apart(float a, float b) {
  const float d = Wrap(a - b);
  return std::min(d, 360 - d);
}

struct LerpCase {
  float from, to, t, expected;
};
void PrintTo(const LerpCase& c, std::ostream* os) {
  *os << c.from << " to " << c.to << " at " << c.t;
}

class LerpAnglesTest : public ::testing::TestWithParam<LerpCase> {};

TEST_P(LerpAnglesTest, TurnsTheShortWay) {
  const LerpCase& c = GetParam();
  const Vector3 got = CabinetDoor::LerpAngles(Vector3(c.from, 0, 0), Vector3(c.to, 0, 0), c.t);
  EXPECT_NEAR(got.x, c.expected, 1e-3f);
  EXPECT_EQ(got.y, 0);
}

INSTANTIATE_TEST_SUITE_P(Arcs, LerpAnglesTest,
                         ::testing::Values(LerpCase{350, 80, 0.5f, 395},  // through 0
                                           LerpCase{80, 350, 0.5f, 35},   // back through 0
                                           LerpCase{0, 90, 0.5f, 45},
                                           LerpCase{10, 200, 0.5f, -75},  // 190 up is 170 down
                                           LerpCase{0, 180, 0.5f, 90},    // a half turn goes up
                                           LerpCase{0, 360, 0.5f, 0},     // the same angle
                                           LerpCase{0, 90, 2.0f, 90},     // t clamped
                                           LerpCase{0, 90, -1.0f, 0}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

class CabinetDoorTest : public StoryWorld {
 protected:
  // A door 3 m in front of the player, its hinge on `axis`, closed at `closed` degrees.
  CabinetDoor* MakeDoor(CabinetDoor::Coordinate axis = CabinetDoor::Coordinate::Y,
                        Vector3 closed = Vector3(), Vector3 position = Vector3(0, 1, 3),
                        bool meshCollider = false) {
    GameObject* object = world.CreateObject("Door");
    object->SetPosition(position);
    object->SetLocalEulerAngles(closed);
    if (meshCollider) {
      collider = object->AddComponent<MeshCollider>();
    } else {
      object->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.8f, 0.03f));
      collider = object->GetComponent<Collider>();
    }
    auto* door = object->AddComponent<CabinetDoor>();
    door->targetCoordinate = axis;
    door->audioObject = MakeSound("Creak", object);
    Frames(1);
    return door;
  }
  float Hinge(const CabinetDoor& door) const {
    return door.CurrentAngles()[static_cast<int>(door.targetCoordinate)];
  }

  Collider* collider = nullptr;
};

struct SwingCase {
  CabinetDoor::Coordinate axis;
  float closed;  // hinge angle of the closed pose
  float openPos;
};
void PrintTo(const SwingCase& c, std::ostream* os) {
  *os << "axis " << static_cast<int>(c.axis) << " from " << c.closed << " by " << c.openPos;
}

class DoorSwingTest : public CabinetDoorTest, public ::testing::WithParamInterface<SwingCase> {};

// Each frame, opening and then closing, the hinge stays on the short arc between the two poses
// and moves towards its target while the other two angles stay; each swing ends on its pose.
TEST_P(DoorSwingTest, SwingsOnTheHingeAxisAlongTheShortArc) {
  const SwingCase& c = GetParam();
  Vector3 closed;
  closed[static_cast<int>(c.axis)] = c.closed;
  CabinetDoor* door = MakeDoor(c.axis, closed);
  door->openPos = c.openPos;
  door->SecondStart();
  const float open = c.closed + c.openPos;
  for (const bool opening : {true, false}) {
    const float target = opening ? open : c.closed;
    door->Press();
    EXPECT_EQ(door->interactableName, opening ? "关闭" : "打开");
    EXPECT_TRUE(Playing(door->audioObject.Get()));
    EXPECT_TRUE(collider->IsTrigger());
    float left = std::fabs(c.openPos);
    for (int frame = 0; frame < 30; ++frame) {
      Frames(1);
      const float hinge = Hinge(*door);
      // On the arc: its distances to both ends add up to the arc's length.
      EXPECT_NEAR(Apart(hinge, c.closed) + Apart(hinge, open), std::fabs(c.openPos), 0.01f)
          << "frame " << frame << " at " << hinge;
      EXPECT_LE(Apart(hinge, target), left + 1e-3f);
      left = Apart(hinge, target);
      for (int i = 0; i < 3; ++i) {
        if (i != static_cast<int>(c.axis)) {
          EXPECT_NEAR(Apart(door->CurrentAngles()[i], 0), 0, 1e-3f);
        }
      }
    }
    EXPECT_FALSE(door->IsSwinging());
    EXPECT_NEAR(Apart(Hinge(*door), target), 0, 1e-3f);
    EXPECT_EQ(door->isOpen, opening);
    EXPECT_FALSE(collider->IsTrigger());  // the player is 3 m away
  }
}

INSTANTIATE_TEST_SUITE_P(Hinges, DoorSwingTest,
                         ::testing::Values(SwingCase{CabinetDoor::Coordinate::Y, 0, 90},
                                           SwingCase{CabinetDoor::Coordinate::Y, 350,
                                                     90},  // passes 0
                                           SwingCase{CabinetDoor::Coordinate::X, 0, 80},
                                           SwingCase{CabinetDoor::Coordinate::Z, 20, -110}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(CabinetDoorTest, TheSwingTakesItsTimeAndASecondPressReversesItFromWhereItIs) {
  CabinetDoor* door = MakeDoor();
  door->Press();
  Seconds(0.2f);
  const float halfway = Hinge(*door);
  EXPECT_GT(halfway, 30);
  EXPECT_LT(halfway, 75);
  door->Press();
  EXPECT_EQ(door->interactableName, "打开");
  Frames(1);
  EXPECT_LT(Hinge(*door), halfway);
  Seconds(0.4f);
  EXPECT_NEAR(Apart(Hinge(*door), 0), 0, 1e-3f);
  EXPECT_FALSE(door->isOpen);
}

TEST_F(CabinetDoorTest, ALockedDoorRattlesSilentlyAndStaysSolid) {
  CabinetDoor* door = MakeDoor();
  door->SetLocked(true);
  EXPECT_EQ(door->interactableName, "打开");  // the name waits for the press
  door->Press();
  EXPECT_EQ(door->interactableName, "Locked");
  float widest = 0;
  int frames = 0;
  while (door->IsSwinging() && frames < 60) {
    Frames(1);
    ++frames;
    widest = std::max(widest, Hinge(*door));
    EXPECT_FALSE(collider->IsTrigger());
  }
  EXPECT_NEAR(widest, 3, 0.5f);
  EXPECT_LE(frames * kFrame, 0.14f + 3 * kFrame);
  EXPECT_EQ(Hinge(*door), 0);
  EXPECT_FALSE(door->isOpen);
  EXPECT_FALSE(Playing(door->audioObject.Get()));
}

TEST_F(CabinetDoorTest, ADoorLockedWhileOpenRattlesShutThroughTheClosedPosePlusItsGive) {
  CabinetDoor* door = MakeDoor();
  door->Press();
  Seconds(0.5f);
  door->SetLocked(true);
  door->Press();
  std::vector<float> hinges;
  while (door->IsSwinging() && hinges.size() < 60) {
    Frames(1);
    hinges.push_back(Hinge(*door));
  }
  ASSERT_GE(hinges.size(), 4u);
  const auto lowest = std::min_element(hinges.begin(), hinges.end());
  // First leg falls from 90 to 3, the second returns from 3 to 0.
  EXPECT_NEAR(*std::find_if(hinges.begin(), hinges.end(), [](float h) { return h < 3.5f; }), 3,
              0.5f);
  EXPECT_EQ(*lowest, 0);
  EXPECT_EQ(hinges.back(), 0);
  EXPECT_TRUE(door->isOpen);  // the rattle leaves the flag as it was
}

TEST_F(CabinetDoorTest, APlayerWithinReachKeepsTheDoorPassableUntilSteppingAway) {
  CabinetDoor* door = MakeDoor(CabinetDoor::Coordinate::Y, Vector3(), Vector3(0, 1, 0.8f), true);
  auto* mesh = door->Owner().GetComponent<MeshCollider>();
  ASSERT_EQ(door->doorCollider.Get(), mesh);
  door->Press();
  EXPECT_TRUE(mesh->Convex());
  Seconds(0.2f);
  door->Press();  // pressed again mid-swing: the shape to return to is still the authored one
  MarkLog();
  Seconds(1);
  EXPECT_TRUE(door->IsSwinging());  // done turning, waiting for the player
  EXPECT_TRUE(door->IsPassable());
  EXPECT_FALSE(door->isOpen);
  EXPECT_TRUE(Logged("m from the door"));
  EXPECT_GE(LinesLogged(), 30u);
  rig.player->Teleport(Vector3(0, 1, -1.5f), 0);
  Frames(2);
  EXPECT_FALSE(mesh->IsTrigger());
  EXPECT_FALSE(mesh->Convex());
  EXPECT_FALSE(door->IsSwinging());
}

TEST_F(CabinetDoorTest, UnlockingALittleNudgesTheDoorOneDegreeAndTheNextPressOpensIt) {
  CabinetDoor* door = MakeDoor();
  door->SetLocked(true);
  door->Press();
  Seconds(0.3f);
  door->UnlockALittle();
  EXPECT_FALSE(door->locked);
  EXPECT_EQ(door->interactableName, "打开");
  Seconds(0.1f);
  EXPECT_GT(Hinge(*door), 0);
  EXPECT_LT(Hinge(*door), 1);
  Seconds(0.15f);
  EXPECT_FALSE(door->IsNudging());
  EXPECT_NEAR(Hinge(*door), 1, 1e-4f);
  door->Press();
  Seconds(0.5f);
  EXPECT_NEAR(Hinge(*door), 90, 1e-3f);
  EXPECT_EQ(door->interactableName, "关闭");
}

}  // namespace
}  // namespace diner::test
