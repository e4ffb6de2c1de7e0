#include <gtest/gtest.h>

#include "platform/physics/character_controller.h"
#include "tests/platform/physics/physics_fixture.h"

namespace diner {
namespace {

constexpr float kDt = 1 / 60.0f;

// A standing capsule (height 2, radius 0.5) whose feet are on the floor at y = 0.
struct WalkFixture : PhysicsFixture {
  WalkFixture() {
    Floor(0, Vector3(40, 1, 40));
    body = world.CreateObject("Player");
    body->SetLayer(kBodyLayer);
    body->SetPosition(Vector3(0, 1.05f, 0));
    cc = body->AddComponent<CharacterController>();
    world.Frame(kDt);
  }
  // Walks for `seconds` at `velocity` with gravity piling up, as the player does.
  void Walk(Vector3 velocity, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
      fall -= 9.81f * kDt;
      cc->Move(Vector3(velocity.x, fall, velocity.z) * kDt);
      world.Frame(kDt);
    }
  }
  GameObject* Ramp(float degrees, float z) {
    GameObject* ramp = world.CreateObject("Ramp");
    ramp->SetPosition(Vector3(0, 0, z));
    ramp->SetEulerAngles(Vector3(-degrees, 0, 0));  // rising toward +z
    ramp->AddComponent<BoxCollider>()->SetSize(Vector3(4, 0.1f, 20));
    return ramp;
  }
  GameObject* body;
  CharacterController* cc;
  float fall = 0;
};

TEST(CharacterController, StandsOnTheFloorAndReportsGround) {
  WalkFixture f;
  f.Walk(Vector3(), 0.5f);
  EXPECT_TRUE(f.cc->IsGrounded());
  EXPECT_NEAR(f.body->Position().y, 1, 0.01f);
  EXPECT_NEAR(f.cc->Velocity().Length(), 0, 0.01f);
  f.Walk(Vector3(2, 0, 0), 1);
  EXPECT_NEAR(f.body->Position().x, 2, 0.05f);
  EXPECT_NEAR(f.cc->Velocity().x, 2, 0.01f);
  EXPECT_NEAR(f.cc->Velocity().y, 0, 0.01f);
  EXPECT_NEAR(f.body->Position().y, 1, 0.01f);
}

// A capsule at rest skips its sweeps until something near it changes: it must still feel
// the floor go, a box pushed into it and a body waking beside it, and ignore far-off moves.
TEST(CharacterController, AtRestStillFeelsWhatChangesNearIt) {
  WalkFixture f;
  f.Walk(Vector3(), 0.5f);
  const Vector3 rest = f.body->Position();
  GameObject* far = f.Box("Far", Vector3(15, 0.5f, 15), Vector3::One(), false);
  f.Walk(Vector3(), 0.2f);
  far->SetPosition(Vector3(15, 0.5f, 12));
  f.Walk(Vector3(), 0.2f);
  EXPECT_EQ(f.body->Position(), rest) << "a far-off move changed nothing";
  EXPECT_TRUE(f.cc->IsGrounded());

  // A box slid into the capsule's side pushes it out.
  GameObject* crate = f.Box("Crate", Vector3(3, 1, 0), Vector3(1, 2, 1), false);
  f.Walk(Vector3(), 0.2f);
  crate->SetPosition(Vector3(0.8f, 1, 0));
  f.Walk(Vector3(), 0.2f);
  EXPECT_LT(f.body->Position().x, 0.8f - 0.5f - 0.5f + 0.01f) << "still inside the crate";

  // The floor taken away: it falls.
  f.fall = 0;
  f.Walk(Vector3(), 0.2f);
  const float before = f.body->Position().y;
  f.world.Destroy(f.world.Find("Floor"));
  f.Walk(Vector3(), 0.5f);
  EXPECT_LT(f.body->Position().y, before - 0.5f);
  EXPECT_FALSE(f.cc->IsGrounded());
}

TEST(CharacterController, IsBlockedByWallsAndBodiesAndSlidesAlongThem) {
  WalkFixture f;
  f.Box("Wall", Vector3(0, 1, 3), Vector3(10, 2, 1), false);
  f.Walk(Vector3(1, 0, 4), 2);
  EXPECT_NEAR(f.body->Position().z, 2.0f, 0.02f);  // capsule radius from the wall's face
  EXPECT_GT(f.body->Position().x, 1.5f);           // slid sideways along it
  EXPECT_TRUE(HasAny(f.cc->Flags(), CollisionFlags::Sides));
  GameObject* crate = f.Box("Crate", Vector3(-3, 0.5f, 2), Vector3::One());
  crate->GetComponent<Rigidbody>()->SetMass(50);
  f.Walk(Vector3(-3, 0, 0), 2);
  EXPECT_GT(f.body->Position().x, crate->Position().x + 0.9f);
}

TEST(CharacterController, ClimbsStepsUpToTheStepOffsetOnly) {
  struct Case {
    float step;
    bool climbs;
  };
  for (const Case c : {Case{0.2f, true}, Case{0.5f, false}}) {
    WalkFixture f;
    f.Box("Step", Vector3(0, c.step / 2, 5), Vector3(4, c.step, 4), false);
    f.Walk(Vector3(0, 0, 2), 3);
    if (c.climbs) {
      EXPECT_NEAR(f.body->Position().y, 1 + c.step, 0.02f) << c.step;
      EXPECT_GT(f.body->Position().z, 3.5f) << c.step;
    } else {
      EXPECT_NEAR(f.body->Position().z, 2.5f, 0.05f) << c.step;
      EXPECT_NEAR(f.body->Position().y, 1, 0.02f) << c.step;
    }
  }
}

TEST(CharacterController, WalksUpGentleSlopesButNotSteepOnes) {
  for (float degrees : {25.0f, 60.0f}) {
    WalkFixture f;
    f.Ramp(degrees, 6);  // meets the floor at z = 6
    f.Walk(Vector3(0, 0, 4), 3);
    if (degrees < 45)
      EXPECT_GT(f.body->Position().y, 1.5f) << degrees;
    else
      EXPECT_LT(f.body->Position().y, 1.4f) << degrees;
  }
}

TEST(CharacterController, DoesNotTunnelThroughAThinWallAt10MetresPerSecond) {
  WalkFixture f;
  f.Box("Pane", Vector3(0, 1, 3), Vector3(10, 3, 0.05f), false);
  f.Walk(Vector3(0, 0, 10), 1);
  EXPECT_LT(f.body->Position().z, 2.5f);
  // Even a single 20 m jump stops at the pane.
  f.cc->Move(Vector3(0, 0, 20));
  EXPECT_LT(f.body->Position().z, 2.5f);
}

TEST(CharacterController, CrouchesUnderALowBeamByChangingHeightAndCentre) {
  WalkFixture f;
  f.Box("Beam", Vector3(0, 1.5f, 4), Vector3(10, 1, 1), false);  // clearance 1 m
  f.cc->SetRadius(0.35f);  // a capsule is never shorter than its width
  f.cc->SetHeight(0.8f);
  f.cc->SetCenter(Vector3(0, -0.6f, 0));  // feet stay where they are
  f.Walk(Vector3(0, 0, 2), 3);
  EXPECT_GT(f.body->Position().z, 5);
  EXPECT_NEAR(f.body->Position().y, 1, 0.02f);
  EXPECT_TRUE(f.cc->IsGrounded());
}

TEST(CharacterController, HeldItemsDoNotBlockThePlayer) {
  WalkFixture f;
  GameObject* held = f.Box("Held", Vector3(0, 1, 1.5f), Vector3(1, 1, 1), true, kHandLayer);
  held->GetComponent<Rigidbody>()->SetUseGravity(false);
  f.Walk(Vector3(0, 0, 3), 1);
  EXPECT_GT(f.body->Position().z, 2.5f);
}

}  // namespace
}  // namespace diner
