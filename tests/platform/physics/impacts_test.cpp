// Impacts: the contact of a falling body arrives on the step it strikes, with the speed it
// struck with, whichever collision mode the body uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/platform/physics/physics_fixture.h"

namespace diner {
namespace {

constexpr float kStep = 0.02f;

struct Shape {
  const char* name;
  Vector3 size;
};

const char* ModeName(CollisionDetectionMode mode) {
  return mode == CollisionDetectionMode::Continuous ? "continuous" : "discrete";
}

TEST(Impacts, ADroppedBodyReportsItsFreeFallSpeedOnTheStepItStrikes) {
  const Shape shapes[] = {{"plate", Vector3(0.22f, 0.025f, 0.22f)},
                          {"mug", Vector3(0.08f, 0.1f, 0.08f)}};
  // Of the underside above the floor; heights a millimetre or two apart land at different
  // points within a step.
  const float heights[] = {0.3f, 0.5f, 0.9f, 1.0f, 1.3f, 1.31f, 1.32f, 2.0f};
  for (const auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous})
    for (const Shape& d : shapes)
      for (const float height : heights) {
        SCOPED_TRACE(std::string(d.name) + " from " + std::to_string(height) + " m, " +
                     ModeName(mode));
        PhysicsFixture f;
        f.Floor();
        GameObject* item = f.Box("Item", Vector3(0, height + d.size.y * 0.5f, 0), d.size);
        auto* body = item->GetComponent<Rigidbody>();
        body->SetMass(0.2f);
        body->SetCollisionDetection(mode);
        auto* log = item->AddComponent<ContactLog>();
        int steps = 0;
        while (log->entries.empty() && steps < 100) {
          f.world.Frame(kStep);
          ++steps;
        }
        ASSERT_EQ(log->entries, std::vector<std::string>{"hit Floor"});
        const float g = 9.81f;
        const float speed = std::sqrt(2 * g * height);
        EXPECT_NEAR(log->lastRelativeVelocity.Length(), speed, 0.1f * speed);
        // The step in which free fall reaches the floor; a discrete body is only found inside
        // the floor at the step after.
        const int strikes = static_cast<int>(std::ceil(std::sqrt(2 * height / g) / kStep));
        EXPECT_GE(steps, strikes - 1);
        EXPECT_LE(steps, strikes + (mode == CollisionDetectionMode::Discrete ? 1 : 0));
      }
}

// A plate falling fast onto one part of a body made of several: the part it struck hears it.
TEST(Impacts, AFastBodyStrikesThePartOfACompoundItFallsOn) {
  PhysicsFixture f;
  f.Floor();
  GameObject* tray = f.Box("Rim", Vector3(0.5f, 0.05f, 0), Vector3(0.1f, 0.1f, 0.6f));
  GameObject* board = f.Box("Board", Vector3(0, 0.025f, 0), Vector3(0.6f, 0.05f, 0.6f), false);
  board->SetParent(tray, true);
  tray->GetComponent<Rigidbody>()->SetMass(2);
  auto* rim = tray->AddComponent<ContactLog>();
  auto* struck = board->AddComponent<ContactLog>();
  f.Run(1);
  GameObject* plate = f.Box("Plate", Vector3(-0.1f, 1.5f, 0), Vector3(0.22f, 0.025f, 0.22f));
  auto* body = plate->GetComponent<Rigidbody>();
  body->SetMass(0.2f);
  body->SetCollisionDetection(CollisionDetectionMode::Continuous);
  rim->entries.clear();
  struck->entries.clear();
  f.Run(1);
  EXPECT_EQ(struck->Count("hit Plate"), 1);
  EXPECT_EQ(rim->Count("hit Plate"), 1) << "the body's object hears its parts";
  const float speed = std::sqrt(2 * 9.81f * 1.45f);
  EXPECT_NEAR(struck->lastRelativeVelocity.Length(), speed, 0.1f * speed);
}

// Bullet turns a body by at most an eighth of a turn per step; spin beyond that is cut back
// before the step, so a contact cannot turn it into speed.
TEST(Impacts, AFlungSpinningBodyLeavesTheFloorNoFasterThanItFell) {
  for (const Vector3 spin : {Vector3(5000, 0, 0), Vector3(0, 300, 2000), Vector3(40, 40, 40)}) {
    SCOPED_TRACE("spin " + std::to_string(spin.Length()) + " rad/s");
    PhysicsFixture f;
    f.Floor();
    GameObject* bun = f.Box("Bun", Vector3(0, 0.5f, 0), Vector3(0.13f, 0.07f, 0.13f));
    auto* body = bun->GetComponent<Rigidbody>();
    body->SetMass(0.1f);
    body->SetCollisionDetection(CollisionDetectionMode::Continuous);
    f.world.Frame(kStep);
    body->SetAngularVelocity(spin);
    f.world.Frame(kStep);
    EXPECT_LE(body->AngularVelocity().Length(), 3.1416f / (4 * kStep) + 1e-3f);
    float fastest = 0;
    for (int i = 0; i < 60; ++i) {
      f.world.Frame(kStep);
      fastest = std::max(fastest, body->Velocity().Length());
    }
    EXPECT_LT(fastest, std::sqrt(2 * 9.81f * 0.5f) + 0.5f);
  }
}

}  // namespace
}  // namespace diner
