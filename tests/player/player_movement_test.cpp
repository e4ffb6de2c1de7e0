/*
 * Drives the player through simulated axes, keys and buttons and checks what comes out: velocity,
 * capsule size, look pitch, view bob, zoom and cursor state. Input stays set until a test changes
 * it, so one setting acts on all the frames that follow. A test first lets the player settle where
 * resting contact with the floor matters, and it steps more frames where a value is eased than
 * where it switches at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/player/player_rig.h"

namespace diner::test {
namespace {

// Drops the vertical part, so the small fall speed kept on the floor does not add to a measured
// walking speed.
Vector3 Flat(Vector3 v) {
  return Vector3(v.x, 0, v.z);
}

TEST_F(PlayerWorld, BlockedPlayerNeitherMovesTurnsNorFallsFaster) {
  Settle();
  // Starts audible, so the zero at the end shows that a blocked player is silenced.
  rig.steps->volume = 0.5f;
  const Vector3 position = rig.body->Position();
  const Quaternion rotation = rig.body->Rotation();
  const float fall = rig.player->MoveVelocity().y;
  const Vector3 bob = rig.recoil->LocalPosition();
  PlayerController::blockGlobal = true;
  input().SetAxisOverride("Horizontal", 1);
  input().SetAxisOverride("Mouse X", 1);
  Frames(60);
  EXPECT_EQ(rig.body->Position(), position);
  EXPECT_EQ(rig.body->Rotation(), rotation);
  EXPECT_EQ(rig.player->MoveVelocity().y, fall);
  EXPECT_EQ(rig.recoil->LocalPosition(), bob);
  EXPECT_EQ(rig.steps->volume, 0);
}

struct SpeedCase {
  float horizontal, vertical, expected;
};

TEST_F(PlayerWorld, WalkingSpeedIsCappedSoDiagonalsAreNoFaster) {
  // Uncapped, the input (1, 1) has length 1.41 and would walk at 14.1. A half-pushed axis still
  // gives 5, so shorter input is not stretched to full speed.
  const SpeedCase cases[] = {{1, 0, 10},   {0, 1, 10},   {1, 1, 10},
                             {-1, -1, 10}, {0.5f, 0, 5}, {0, 0, 0}};
  Settle();
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.horizontal << ", " << c.vertical);
    input().SetAxisOverride("Horizontal", c.horizontal);
    input().SetAxisOverride("Vertical", c.vertical);
    Frames(2);
    EXPECT_NEAR(Flat(rig.player->MoveVelocity()).Length(), c.expected, 1e-4f);
    EXPECT_NEAR(Flat(rig.controller->Velocity()).Length(), c.expected, 0.05f);
  }
}

TEST_F(PlayerWorld, MovementFollowsTheBodysYaw) {
  Settle();
  // At yaw 90 the body's forward is world +x, so the speed must leave z completely.
  rig.body->SetEulerAngles(Vector3(0, 90, 0));
  input().SetAxisOverride("Vertical", 1);
  Frames(2);
  EXPECT_NEAR(rig.player->MoveVelocity().x, 10, 1e-3f);
  EXPECT_NEAR(rig.player->MoveVelocity().z, 0, 1e-3f);
}

// Standing on the floor the stored fall speed must not keep growing, or a step off an edge
// after a few minutes would drop the player at hundreds of metres per second.
TEST_F(PlayerWorld, FallSpeedStaysSmallWhileGroundedAndGrowsInTheAir) {
  Seconds(5);
  ASSERT_TRUE(rig.player->isGroudned());
  EXPECT_GE(rig.player->MoveVelocity().y, PlayerController::kGroundedFallSpeed);
  EXPECT_LT(rig.player->MoveVelocity().y, 0);

  rig.player->Teleport(Vector3(0, 30, 0), 0);
  Seconds(1);
  EXPECT_FALSE(rig.player->isGroudned());
  // One second of fall gives gravity times one. Had the five seconds on the floor counted too, it
  // would be about six times gravity.
  EXPECT_NEAR(rig.player->MoveVelocity().y, -rig.player->gravity * 1.0f, 0.5f);
}

TEST_F(PlayerWorld, SpaceDoesNotJump) {
  Settle();
  const float y = rig.body->Position().y;
  input().SetKeyState(Key::Space, true);
  Frames(20);
  EXPECT_NEAR(rig.body->Position().y, y, 1e-3f);
}

TEST_F(PlayerWorld, CrouchedPlayerStaysDownUnderAShelfUntilTheHeadIsClear) {
  Settle();
  input().SetKeyState(Key::LeftControl, true);
  Frames(60);
  EXPECT_EQ(rig.controller->Height(), rig.player->crouchValue);
  // The shorter capsule is lowered so its bottom stays 1 m below the body's origin: a height of
  // 0.8 centred at -0.6 ends at -1.
  EXPECT_NEAR(rig.controller->Center().y, -0.6f, 1e-6f);
  EXPECT_EQ(rig.player->CameraHeight(), 0);
  const float lowEye = eye().Position().y;
  EXPECT_LT(lowEye, rig.body->Position().y + 0.1f);

  // A shelf over the crouched head: clear of the small capsule, in the way of the tall one.
  GameObject* shelf = MakeBox(world, "Shelf", Vector3(0, 1.4f, 0), Vector3(2, 0.3f, 2));
  // The shelf spans 1.25 m to 1.55 m above the floor. The crouched capsule ends at about 0.8 m and
  // the standing one at 2 m, so letting go of the key must not raise the player yet.
  input().SetKeyState(Key::LeftControl, false);
  Frames(30);
  EXPECT_EQ(rig.controller->Height(), rig.player->crouchValue);
  EXPECT_EQ(rig.player->CameraHeight(), 0);

  world.Destroy(shelf);
  // Height, centre and camera target switch within two frames; the eye itself eases up over the
  // following ones.
  Frames(2);
  EXPECT_EQ(rig.controller->Height(), PlayerController::kStandingHeight);
  EXPECT_EQ(rig.controller->Center(), Vector3());
  EXPECT_EQ(rig.player->CameraHeight(), PlayerController::kStandingCamera);
  Frames(60);
  EXPECT_GT(eye().Position().y, lowEye + 0.45f);
}

struct PitchCase {
  float startPitch;  // degrees, positive looks down
  float mouseY;      // look axis held for the frames below
  float afterOne, afterTwo;
};

TEST_F(PlayerWorld, PitchIsHeldAtTheLimitAfterAtMostOneFrameBeyondIt) {
  // mouseSensitivity 30: an axis of 0.25 turns 7.5 degrees a frame; pushing it down looks up.
  const PitchCase cases[] = {
      {80, -0.25f, 87.5f, 85},    // a flick shows one frame beyond, then the limit holds
      {85, -0.25f, 85, 85},       // at the limit looking further down is refused
      {88, 0.25f, 77.5f, 70},     // beyond the limit: pulled back, and looking up is allowed
      {-80, 0.25f, -87.5f, -85},  // the same looking up
      {0, 0, 0, 0},
  };
  Settle();
  for (const PitchCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startPitch << " with " << c.mouseY);
    // The limit is applied before the turn. From 88 the pitch is first held at 85, then 7.5 up
    // gives 77.5, not 80.5. From 80 the check passes, the turn reaches 87.5, and the next frame
    // brings it back to 85.
    eye().SetLocalEulerAngles(Vector3(c.startPitch, 0, 0));
    input().SetAxisOverride("Mouse Y", c.mouseY);
    Frames(1);
    EXPECT_NEAR(SignedAngle(eye().LocalEulerAngles().x), c.afterOne, 1e-3f);
    Frames(1);
    EXPECT_NEAR(SignedAngle(eye().LocalEulerAngles().x), c.afterTwo, 1e-3f);
  }
}

TEST_F(PlayerWorld, LookTurnsTheBodyWithoutLimitAndKeepsItLevel) {
  Settle();
  input().SetAxisOverride("Mouse X", 1);  // 30 degrees a frame
  // Seven frames pass 180 degrees, where a yaw kept in a signed or limited range would show.
  Frames(7);
  EXPECT_NEAR(rig.body->EulerAngles().y, 210, 1e-2f);
  EXPECT_NEAR(SignedAngle(rig.body->EulerAngles().x), 0, 1e-3f);
  EXPECT_NEAR(SignedAngle(rig.body->EulerAngles().z), 0, 1e-3f);
}

TEST_F(PlayerWorld, StrafingLeansTheViewAndWalkingBobsIt) {
  // At the speed of 10 the sixty strafing frames below would carry the player 10 m, to the edge of
  // the floor.
  rig.player->movementSpeed = 3;  // stay on the floor
  Settle();
  const float base = rig.player->BobBaseHeight();
  input().SetAxisOverride("Horizontal", 1);
  Frames(30);
  EXPECT_NEAR(SignedAngle(rig.recoil->LocalEulerAngles().z), -2, 1e-3f);
  float lowest = base, highest = base;
  // The bob is sampled after the lean has settled, and for half a second, long enough to meet both
  // its top and its bottom.
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    lowest = std::min(lowest, rig.recoil->LocalPosition().y);
    highest = std::max(highest, rig.recoil->LocalPosition().y);
  }
  EXPECT_NEAR(highest - base, rig.player->bobbingAmount, 0.01f);
  EXPECT_NEAR(base - lowest, rig.player->bobbingAmount, 0.01f);

  input().SetAxisOverride("Horizontal", 0);
  Frames(60);
  EXPECT_NEAR(rig.recoil->LocalPosition().y, base, 1e-4f);
  EXPECT_NEAR(SignedAngle(rig.recoil->LocalEulerAngles().z), 0, 1e-3f);
  EXPECT_EQ(rig.steps->volume, 0);
}

TEST_F(PlayerWorld, SecondaryButtonZoomsEmptyHanded) {
  Settle();
  input().SetButtonState(1, true);
  Frames(30);
  EXPECT_EQ(rig.player->TargetFov(), PlayerController::kZoomFov);
  EXPECT_NEAR(rig.camera->fieldOfView, PlayerController::kZoomFov, 0.01f);
  input().SetButtonState(1, false);
  Frames(30);
  EXPECT_NEAR(rig.camera->fieldOfView, PlayerController::kNormalFov, 0.01f);
}

TEST_F(PlayerWorld, StartReadsTheControllerAsksForTheFrameRateAndPlacesTheCamera) {
  Frames(1);
  EXPECT_EQ(world.time.targetFrameRate, 300);
  EXPECT_EQ(world.time.vSyncCount, 0);
  EXPECT_EQ(PlayerController::instance.Get(), rig.player);
  // The base height is taken from the recoil object's own local height, which the rig sets to 0.6.
  EXPECT_NEAR(rig.player->BobBaseHeight(), 0.6f, 1e-6f);
}

TEST_F(PlayerWorld, SetControllerHeightKeepsTheCapsuleBottomInPlace) {
  Frames(1);
  // The sideways offset shows which parts of the centre change: shrinking keeps x and z and moves
  // y to (0.8 - 2) / 2 = -0.6, while the standing height puts the whole centre back to zero.
  rig.controller->SetCenter(Vector3(0.1f, 0, 0.2f));
  rig.player->SetControllerHeight(0.8f);
  EXPECT_EQ(rig.controller->Center(), Vector3(0.1f, -0.6f, 0.2f));
  rig.player->SetControllerHeight(2);
  EXPECT_EQ(rig.controller->Center(), Vector3());
}

TEST_F(PlayerWorld, LockCursorFreesOrCapturesThePointer) {
  // The flag runs against the method's name: false captures and hides the pointer, true frees and
  // shows it.
  rig.player->LockCursor(false);
  EXPECT_TRUE(input().CursorLocked());
  EXPECT_FALSE(input().CursorVisible());
  rig.player->LockCursor(true);
  EXPECT_FALSE(input().CursorLocked());
  EXPECT_TRUE(input().CursorVisible());
}

}  // namespace
}  // namespace diner::test
