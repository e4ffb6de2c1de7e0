// A small item dropped or thrown onto a thin static plate (a grill's 4 cm steel) comes to rest
// on top of it, never inside it nor through it, from any height and speed, turned or flat,
// whichever collision mode it uses.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/physics/physics_fixture.h"

namespace diner {
namespace {

constexpr Vector3 kPlate(0.7f, 0.04f, 0.5f);
constexpr float kPlateTop = 0.94f;
constexpr Vector3 kPatty(0.11f, 0.03f, 0.11f);

struct Drop {
  const char* name;
  float height;      // of the item's underside above the plate
  Vector3 velocity;  // at release
  Vector3 tilt;      // Euler degrees at release
};

TEST(ThinPlate, APattyDroppedOrThrownOnAThinPlateRestsOnTop) {
  const Drop drops[] = {
      {"dropped from the hand", 0.5f, Vector3(0, 0, 0), Vector3(0, 0, 0)},
      {"dropped from high up", 1.5f, Vector3(0, 0, 0), Vector3(0, 0, 0)},
      {"dropped tilted", 0.6f, Vector3(0, 0, 0), Vector3(35, 10, 20)},
      {"dropped on edge", 0.6f, Vector3(0, 0, 0), Vector3(90, 0, 0)},
      {"thrown down", 0.5f, Vector3(0.5f, -6, 0.4f), Vector3(10, 0, 0)},
      {"thrown hard", 0.4f, Vector3(1.0f, -10, 0), Vector3(0, 0, 15)},
  };
  for (const auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous})
    for (const Drop& d : drops) {
      SCOPED_TRACE(std::string(d.name) +
                   (mode == CollisionDetectionMode::Continuous ? ", continuous" : ", discrete"));
      PhysicsFixture f;
      f.Floor(0);
      f.Box("Plate", Vector3(0, kPlateTop - kPlate.y * 0.5f, 0), kPlate, false);
      GameObject* patty = f.Box("Patty", Vector3(0, kPlateTop + d.height + 0.05f, 0), kPatty);
      patty->SetEulerAngles(d.tilt);
      auto* body = patty->GetComponent<Rigidbody>();
      body->SetMass(0.12f);
      body->SetCollisionDetection(mode);
      body->SetVelocity(d.velocity);
      f.Run(3);
      // Flat on the plate: its centre half its thickness above the top; never below the top.
      EXPECT_GT(patty->Position().y, kPlateTop + kPatty.y * 0.5f - 0.004f);
      EXPECT_LT(patty->Position().y, kPlateTop + kPatty.x * 0.5f + 0.01f);
      EXPECT_LT(body->Velocity().Length(), 0.05f);
    }
}

// The hand pulls a held item toward its hold point with a speed in proportion to the distance;
// aimed low at the grill, that point lies under the plate. Let go there, the patty is on top,
// whether the plate was there from the start or was put there, or moved there, as the world ran.
TEST(ThinPlate, APattyPulledIntoThePlateByTheHandIsLeftOnTop) {
  enum class Plate { FromTheStart, PutThereLater, MovedThereLater };
  const Vector3 platePos(0, kPlateTop - kPlate.y * 0.5f, 0);
  for (const Plate arrival : {Plate::FromTheStart, Plate::PutThereLater, Plate::MovedThereLater})
    for (const auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous})
      for (const float below : {0.02f, 0.05f, 0.1f, 0.15f, 0.3f, 1.0f}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(arrival)) + ", " + std::to_string(below) +
                     " m below the top, " +
                     (mode == CollisionDetectionMode::Continuous ? "continuous" : "discrete"));
        PhysicsFixture f;
        f.Floor(0);
        GameObject* plate = nullptr;
        if (arrival == Plate::FromTheStart) plate = f.Box("Plate", platePos, kPlate, false);
        if (arrival == Plate::MovedThereLater)
          plate = f.Box("Plate", platePos + Vector3(3, 0, 0), kPlate, false);
        GameObject* patty = f.Box("Patty", Vector3(0.05f, kPlateTop + 0.3f, -0.3f), kPatty);
        patty->SetEulerAngles(Vector3(25, 30, 10));
        auto* body = patty->GetComponent<Rigidbody>();
        body->SetMass(0.01f);
        body->SetUseGravity(false);
        body->SetCollisionDetection(mode);
        f.Run(0.1f);
        if (arrival == Plate::PutThereLater) plate = f.Box("Plate", platePos, kPlate, false);
        plate->SetPosition(platePos);
        const Vector3 hold(0, kPlateTop - below, 0);
        for (int step = 0; step < 100; ++step) {
          body->SetVelocity((hold - patty->Position()) * 700 * 0.02f);
          f.world.Frame(0.02f);
        }
        body->SetMass(0.12f);
        body->SetUseGravity(true);
        f.Run(2);
        EXPECT_GT(patty->Position().y, kPlateTop + kPatty.y * 0.5f - 0.004f);
      }
}

}  // namespace
}  // namespace diner
