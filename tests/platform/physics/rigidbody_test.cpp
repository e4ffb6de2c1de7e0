#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/platform/physics/physics_fixture.h"

namespace diner {
namespace {

TEST(Rigidbody, FallsAndComesToRestOnTheFloor) {
  PhysicsFixture f;
  f.Floor(0);
  GameObject* box = f.Box("Box", Vector3(0, 3, 0));
  f.Run(3);
  EXPECT_NEAR(box->Position().y, 0.5f, 0.02f);
  EXPECT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
  EXPECT_EQ(f.Physics().AwakeBodyCount(), 0);
}

// Sleeping bodies are not predicted by the step: each way of waking one must still move it.
// After 200 game hours a body still falls ½·g·t² in a second, and its drawn pose, blended
// between steps from the clocks' difference, moves smoothly with it.
TEST(Rigidbody, FallsTheSameAfterTwoHundredHours) {
  auto fall = [](bool late) {
    PhysicsFixture f;
    if (late) {
      f.world.time.maximumDeltaTime = 3600;
      for (int h = 0; h < 200; ++h)
        f.world.Frame(3600);
      f.world.time.maximumDeltaTime = 0.1f;
    }
    GameObject* box = f.Box("Box", Vector3(0, 100, 0));
    f.world.Frame(1.0f / 60);
    float lastY = box->Position().y;
    float biggestStep = 0;
    for (int i = 0; i < 60; ++i) {
      f.world.Frame(1.0f / 60);
      biggestStep = std::max(biggestStep, lastY - box->Position().y);
      lastY = box->Position().y;
    }
    EXPECT_LT(biggestStep, 0.3f) << (late ? "late" : "early");
    return box->Position().y;
  };
  // The hours leave the steps at another phase of the frames: at most one step's fall apart.
  EXPECT_NEAR(fall(true), fall(false), 0.25f);
  EXPECT_NEAR(fall(false), 100 - 0.5f * 9.81f, 0.3f);
}

TEST(Rigidbody, SleepingBodiesWokenByAHitOrByCodeMove) {
  PhysicsFixture f;
  f.Floor(0);
  GameObject* below = f.Box("Below", Vector3(0, 0.5f, 0));
  GameObject* pushed = f.Box("Pushed", Vector3(3, 0.5f, 0));
  f.Run(2);
  ASSERT_TRUE(below->GetComponent<Rigidbody>()->IsSleeping());
  ASSERT_TRUE(pushed->GetComponent<Rigidbody>()->IsSleeping());

  // Woken inside a step by a box landing off-centre: it is knocked sideways or tipped.
  GameObject* dropped = f.Box("Dropped", Vector3(0.45f, 2.5f, 0));
  f.Run(0.7f);
  const bool moved = (below->Position() - Vector3(0, 0.5f, 0)).Length() > 1e-3f ||
                     Angle(below->Rotation(), Quaternion::Identity()) > 0.05f;  // degrees
  EXPECT_TRUE(moved);
  EXPECT_LT(dropped->Position().y, 2);

  // Woken by code between steps.
  pushed->GetComponent<Rigidbody>()->SetVelocity(Vector3(2, 0, 0));
  f.Run(0.3f);
  EXPECT_GT(pushed->Position().x, 3.3f);
  f.Run(4);
  EXPECT_EQ(f.Physics().AwakeBodyCount(), 0);
}

TEST(Rigidbody, FieldsChangedByCodeTakeEffect) {
  PhysicsFixture f;
  GameObject* box = f.Box("Box", Vector3(0, 10, 0));
  auto* rb = box->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  f.Run(1);
  EXPECT_FLOAT_EQ(box->Position().y, 10);
  rb->SetUseGravity(true);
  rb->SetConstraints(RigidbodyConstraints::FreezePositionY);
  f.Run(0.5f);
  EXPECT_FLOAT_EQ(box->Position().y, 10);
  rb->SetConstraints(RigidbodyConstraints::None);
  rb->SetKinematic(true);
  f.Run(0.5f);
  EXPECT_FLOAT_EQ(box->Position().y, 10);
  rb->SetKinematic(false);
  f.Run(0.5f);
  EXPECT_LT(box->Position().y, 9);
}

TEST(Rigidbody, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step, mass 2, push 4 along x
  };
  const Case cases[] = {{ForceMode::Force, 4 / 2.0f * 0.02f},
                        {ForceMode::Acceleration, 4 * 0.02f},
                        {ForceMode::Impulse, 4 / 2.0f},
                        {ForceMode::VelocityChange, 4}};
  for (const Case& c : cases) {
    PhysicsFixture f;
    GameObject* box = f.Box("Box", Vector3(0, 10, 0));
    auto* rb = box->GetComponent<Rigidbody>();
    rb->SetMass(2);
    rb->SetUseGravity(false);
    rb->AddForce(Vector3(4, 0, 0), c.mode);
    f.Run(0.02f);
    EXPECT_NEAR(rb->Velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST(Rigidbody, ExplosionWithRadiusZeroPushesAtFullStrengthAnywhere) {
  PhysicsFixture f;
  GameObject* near = f.Box("Near", Vector3(1, 0, 0));
  GameObject* far = f.Box("Far", Vector3(50, 0, 0));
  for (GameObject* o : {near, far}) {
    auto* rb = o->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->AddExplosionForce(3, Vector3(), 0, 0, ForceMode::VelocityChange);
  }
  EXPECT_NEAR(near->GetComponent<Rigidbody>()->Velocity().x, 3, 1e-4f);
  EXPECT_NEAR(far->GetComponent<Rigidbody>()->Velocity().x, 3, 1e-4f);
  // With a radius the push fades and stops at the edge; the upward modifier lifts.
  auto* rb = near->GetComponent<Rigidbody>();
  rb->SetVelocity(Vector3());
  rb->AddExplosionForce(4, Vector3(0, 0, 0), 2, 1, ForceMode::VelocityChange);
  const Vector3 v = rb->Velocity();
  EXPECT_NEAR(v.Length(), 2, 1e-3f);
  EXPECT_GT(v.y, 0);
  auto* farRb = far->GetComponent<Rigidbody>();
  farRb->SetVelocity(Vector3());
  farRb->AddExplosionForce(4, Vector3(), 2, 0, ForceMode::VelocityChange);
  EXPECT_EQ(farRb->Velocity(), Vector3());
}

TEST(Rigidbody, ChildCollidersFormOneBody) {
  PhysicsFixture f;
  f.Floor(0);
  GameObject* item = f.world.CreateObject("Item");
  item->SetPosition(Vector3(0, 2, 0));
  item->AddComponent<Rigidbody>();
  GameObject* left = f.world.CreateObject("Left", item);
  left->SetLocalPosition(Vector3(-1, 0, 0));
  left->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.5f));
  GameObject* right = f.world.CreateObject("Right", item);
  right->SetLocalPosition(Vector3(1, 0, 0));
  right->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.5f));
  f.Run(3);
  // Both halves rest on the floor together, level, under the one body.
  EXPECT_NEAR(left->Position().y, 0.25f, 0.02f);
  EXPECT_NEAR(right->Position().y, 0.25f, 0.02f);
  EXPECT_EQ(f.Physics().BodyCount(), 1);
  EXPECT_EQ(right->GetComponent<Collider>()->AttachedRigidbody(), item->GetComponent<Rigidbody>());
  const RaycastHit hit = f.Physics().Raycast(Vector3(1, 5, 0), Vector3::Down());
  EXPECT_EQ(hit.collider, right->GetComponent<Collider>());
  EXPECT_EQ(hit.rigidbody, item->GetComponent<Rigidbody>());
}

TEST(Rigidbody, KinematicBodyAndStaticColliderFollowTheirTransforms) {
  PhysicsFixture f;
  GameObject* wall = f.Box("Wall", Vector3(0, 0, 5), Vector3::One(), false);
  GameObject* lift = f.Box("Lift", Vector3(10, 0, 0));
  lift->GetComponent<Rigidbody>()->SetKinematic(true);
  f.Run(0.02f);
  wall->SetPosition(Vector3(0, 0, 8));
  lift->SetPosition(Vector3(10, 3, 0));
  f.Run(0.02f);
  EXPECT_NEAR(f.Physics().Raycast(Vector3(), Vector3::Forward()).distance, 7.5f, 1e-3f);
  EXPECT_EQ(f.Physics().Raycast(Vector3(10, 10, 0), Vector3::Down()).gameObject, lift);
  EXPECT_NEAR(f.Physics().Raycast(Vector3(10, 10, 0), Vector3::Down()).point.y, 3.5f, 1e-3f);
}

// While every body sleeps the step skips Bullet's islands; an awake kinematic body pushing into
// a sleeping one must still wake it, as the islands would.
TEST(Rigidbody, AKinematicBodyPushesASleepingPileAwake) {
  PhysicsFixture f;
  f.Floor(0);
  GameObject* box = f.Box("Box", Vector3(0, 0.5f, 0));
  GameObject* pusher = f.Box("Pusher", Vector3(-3, 0.5f, 0));
  pusher->GetComponent<Rigidbody>()->SetKinematic(true);
  f.Run(2);
  ASSERT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
  for (int i = 0; i < 100; ++i) {
    pusher->GetComponent<Rigidbody>()->MovePosition(Vector3(-3 + 0.04f * i, 0.5f, 0));
    f.world.Frame(0.02f);
  }
  EXPECT_GT(box->Position().x, 0.5f);
}

// A step looks only at the bodies awake in it (their pairs, their poses, MovedBodies): among
// forty sleeping boxes, each way of waking one must still reach it, and no other may stir.
TEST(Rigidbody, InASleepingRowEachWayOfWakingOneMovesThatOneAlone) {
  PhysicsFixture f;
  f.Floor(0, Vector3(60, 1, 20));
  std::vector<GameObject*> row;
  for (int i = 0; i < 40; ++i)
    row.push_back(f.Box("Box" + std::to_string(i), Vector3(-29.25f + 1.5f * i, 0.5f, 0)));
  f.Run(2);
  ASSERT_EQ(f.Physics().AwakeBodyCount(), 0);
  EXPECT_TRUE(f.Physics().MovedBodies().empty());
  std::vector<Vector3> rest;
  for (GameObject* box : row)
    rest.push_back(box->Position());
  auto moved = [&](size_t i) { return (row[i]->Position() - rest[i]).Length() > 0.05f; };

  // Thrown at box 10: the only awake body meets a sleeping one.
  GameObject* ball = f.Box("Ball", Vector3(rest[10].x, 0.8f, -3), Vector3(0.3f, 0.3f, 0.3f));
  ball->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, 1, 10));
  // Lifted by code while asleep: it falls back.
  row[20]->SetPosition(rest[20] + Vector3(0, 1, 0));
  // Pushed by code: it slides.
  row[30]->GetComponent<Rigidbody>()->AddForce(Vector3(1.5f, 0, 0), ForceMode::VelocityChange);
  f.Run(0.1f);
  EXPECT_LT(row[20]->Position().y, rest[20].y + 1);
  f.Run(0.6f);
  // Gone while awake, and a new one dropped beside the row.
  f.world.Destroy(ball);
  GameObject* late = f.Box("Late", Vector3(0, 3, 4));
  f.Run(3);
  EXPECT_TRUE(moved(10)) << "the ball passed through the box it was thrown at";
  EXPECT_NEAR(row[20]->Position().y, rest[20].y, 0.02f);
  EXPECT_GT(row[30]->Position().x, rest[30].x + 0.1f);
  EXPECT_NEAR(late->Position().y, 0.5f, 0.02f);
  for (size_t i = 0; i < row.size(); ++i)
    if (i != 10 && i != 20 && i != 30) {
      EXPECT_FALSE(moved(i)) << row[i]->Name();
    }
  EXPECT_EQ(f.Physics().AwakeBodyCount(), 0);
  EXPECT_TRUE(f.Physics().MovedBodies().empty());

  // Woken by code, it is among the moved until it sleeps again, alone.
  row[5]->GetComponent<Rigidbody>()->WakeUp();
  const std::vector<Rigidbody*>& woken = f.Physics().MovedBodies();
  ASSERT_EQ(woken.size(), 1u);
  EXPECT_EQ(woken[0], row[5]->GetComponent<Rigidbody>());
}

TEST(Rigidbody, WorldScaleAppliesToShapes) {
  PhysicsFixture f;
  GameObject* parent = f.world.CreateObject("Parent");
  parent->SetLocalScale(Vector3(2, 2, 2));
  GameObject* ball = f.world.CreateObject("Ball", parent);
  ball->SetLocalScale(Vector3(1, 3, 1));
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);  // 0.5 × 2 × 3 = 3
  const RaycastHit hit = f.Physics().Raycast(Vector3(0, 0, -10), Vector3::Forward());
  EXPECT_NEAR(hit.distance, 7, 1e-3f);
}

TEST(Rigidbody, DeactivatingOrDestroyingRemovesAtOnce) {
  PhysicsFixture f;
  GameObject* box = f.Box("Box", Vector3(0, 0, 5));
  GameObject* wall = f.Box("Wall", Vector3(0, 0, 9), Vector3::One(), false);
  f.Run(0.02f);
  box->SetActive(false);
  EXPECT_EQ(f.Physics().Raycast(Vector3(), Vector3::Forward()).gameObject, wall);
  box->SetActive(true);
  EXPECT_EQ(f.Physics().Raycast(Vector3(), Vector3::Forward()).gameObject, box);
  box->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(f.Physics().Raycast(Vector3(), Vector3::Forward()).gameObject, wall);
  f.world.Destroy(wall);
  f.world.Frame(0.02f);
  EXPECT_FALSE(f.Physics().Raycast(Vector3(), Vector3::Forward()));
  EXPECT_EQ(f.Physics().ColliderCount(), 0);
}

TEST(Rigidbody, ContinuousItemAt40MetresPerSecondStopsOnAThinCounter) {
  PhysicsFixture f;
  GameObject* counter = f.Box("Counter", Vector3(0, 1, 0), Vector3(2, 0.05f, 2), false);
  (void)counter;
  GameObject* item = f.Box("Item", Vector3(0, 3, 0), Vector3(0.1f, 0.1f, 0.1f));
  auto* rb = item->GetComponent<Rigidbody>();
  rb->SetCollisionDetection(CollisionDetectionMode::Continuous);
  rb->SetVelocity(Vector3(0, -40, 0));
  f.Run(1);
  EXPECT_GT(item->Position().y, 1.0f);
}

TEST(Rigidbody, InterpolatedBodyIsDrawnBetweenSteps) {
  PhysicsFixture f;
  GameObject* box = f.Box("Box", Vector3());
  auto* rb = box->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetInterpolation(true);
  rb->SetVelocity(Vector3(1, 0, 0));
  f.world.Frame(0.02f);  // one step: 0 -> 0.02
  f.world.Frame(0.01f);  // no step: halfway between the last two poses
  EXPECT_NEAR(box->Position().x, 0.01f, 1e-4f);
  f.world.Frame(0.01f);  // a step: 0.02 -> 0.04, shown at its start
  EXPECT_NEAR(box->Position().x, 0.02f, 1e-4f);
}

// Everything a run produces, bit for bit.
std::vector<float> RunPile() {
  PhysicsFixture f;
  f.Floor(0);
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 20; ++i)
    boxes.push_back(f.Box("B" + std::to_string(i),
                          Vector3(0.3f * (i % 3), 1 + 1.1f * i, 0.2f * (i % 2)),
                          Vector3(0.5f, 0.5f, 0.5f)));
  for (int i = 0; i < 1000; ++i)
    f.world.Frame(0.02f);
  std::vector<float> poses;
  for (GameObject* b : boxes) {
    const Vector3 p = b->Position();
    const Quaternion q = b->Rotation();
    poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return poses;
}

TEST(Rigidbody, SameStartGivesTheSamePosesBitForBit) {
  const std::vector<float> a = RunPile();
  const std::vector<float> b = RunPile();
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace diner
