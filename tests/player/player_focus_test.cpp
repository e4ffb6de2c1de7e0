/*
 * Checks the scripted view turns of the player: a focus that swings the view onto an object and
 * narrows the field of view, a focus that blocks the player for a set time and then releases, and
 * a direct placement of the body. A test settles the player, starts a focus on a bare object,
 * steps frames of 1/60 s and samples the yaw of the body, the pitch of the camera and the field of
 * view. The static blockGlobal is shared by the tests and the player, so the fixture resets it
 * before a test starts.
 */
#include <gtest/gtest.h>

#include "tests/player/player_rig.h"

namespace diner::test {
namespace {

class FocusTest : public PlayerWorld {
 protected:
  // The focus calls take an object, not a position, so a target is an empty object standing at the
  // wanted point.
  GameObject* Point(Vector3 p) {
    GameObject* o = world.CreateObject("FocusPoint");
    o->SetPosition(p);
    return o;
  }
  // The angle between the view and the direction to `p`.
  float AngleTo(Vector3 p) { return Angle(eye().Forward(), p - eye().Position()); }
};

TEST_F(FocusTest, FocusViewTurnsOntoTheTargetAndNarrowsTo50Over038s) {
  Settle();
  const Vector3 head(3, 1.2f, 2);
  PlayerController::blockGlobal = true;  // a dialog starts with the focus
  rig.player->FocusViewOn(Point(head));
  Frames(12);  // 0.2 s: half-way
  EXPECT_TRUE(rig.player->IsFocusing());
  // 0.2 s of 0.38 s is 53% of the way, which puts the angle near 55 between 60 and 50.
  EXPECT_LT(rig.camera->fieldOfView, 57);
  EXPECT_GT(rig.camera->fieldOfView, 53);
  Frames(12);
  EXPECT_FALSE(rig.player->IsFocusing());
  EXPECT_EQ(rig.camera->fieldOfView, PlayerController::kZoomFov);
  EXPECT_LT(AngleTo(head), 0.5f);
  EXPECT_NEAR(SignedAngle(rig.body->EulerAngles().x), 0, 1e-3f);
  EXPECT_NEAR(SignedAngle(rig.body->EulerAngles().z), 0, 1e-3f);
  // The look step eases back to 60 once the dialog has ended.
  PlayerController::blockGlobal = false;
  Frames(60);
  EXPECT_NEAR(rig.camera->fieldOfView, PlayerController::kNormalFov, 0.01f);
}

TEST_F(FocusTest, TheFocusNarrowsTheChosenAngleAndTheLookReturnsToTheNewestChoice) {
  Settle();
  rig.player->SetFieldOfView(90);
  PlayerController::blockGlobal = true;
  rig.player->FocusViewOn(Point(Vector3(3, 1.2f, 2)));
  Frames(12);
  const float midway = rig.camera->fieldOfView;
  // The focus runs from 90 to 75, so the middle is 82.5.
  EXPECT_LT(midway, 85);
  EXPECT_GT(midway, 80);
  rig.player->SetFieldOfView(70);  // chosen during the focus: it does not jump the view
  EXPECT_EQ(rig.camera->fieldOfView, midway);
  Frames(12);
  // 60 narrows to 50, a factor of 5/6, and 90 * 5/6 = 75. The 70 chosen meanwhile would have given
  // 58.3.
  EXPECT_NEAR(rig.camera->fieldOfView, 75, 0.01f);  // the zoom of the angle it started from
  PlayerController::blockGlobal = false;
  Frames(60);
  EXPECT_NEAR(rig.camera->fieldOfView, 70, 0.01f);
}

TEST_F(FocusTest, AFocusThatStartsZoomedStaysAt50) {
  Settle();
  input().SetButtonState(1, true);
  Frames(30);
  PlayerController::blockGlobal = true;  // a dialog starts with the focus
  rig.player->FocusViewOn(Point(Vector3(0, 1.6f, 5)));
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    // The end angle comes from the chosen 60, not from the 50 already on the camera, which would
    // narrow again to 41.7.
    EXPECT_NEAR(rig.camera->fieldOfView, PlayerController::kZoomFov, 0.05f);
  }
}

TEST_F(FocusTest, FocusStraightUpPitchesOnlyTheCamera) {
  Settle();
  // The millimetre sideways gives the direction a horizontal part, so a yaw for the body still
  // exists.
  const Vector3 lamp = eye().Position() + Vector3(0.001f, 3, 0);
  rig.player->FocusViewOn(Point(lamp));
  Frames(30);
  EXPECT_NEAR(SignedAngle(rig.body->EulerAngles().x), 0, 1e-3f);
  EXPECT_NEAR(SignedAngle(rig.body->EulerAngles().z), 0, 1e-3f);
  EXPECT_LT(SignedAngle(eye().LocalEulerAngles().x), -80);
  EXPECT_NEAR(SignedAngle(eye().LocalEulerAngles().z), 0, 1e-3f);
}

TEST_F(FocusTest, ASecondFocusStartsFromWhereTheFirstGotTo) {
  Settle();
  // This target lies at yaw 90 and the next at about -90; ten frames stop well inside the first
  // turn.
  rig.player->FocusViewOn(Point(Vector3(5, 1.6f, 0)));
  Frames(10);
  const float yawMidway = rig.body->EulerAngles().y;
  EXPECT_GT(yawMidway, 5);
  EXPECT_LT(yawMidway, 85);
  rig.player->FocusViewOn(Point(Vector3(-5, 1.6f, 0.01f)));
  EXPECT_NEAR(rig.body->EulerAngles().y, yawMidway, 1e-2f);  // first step: no jump
  Frames(30);
  EXPECT_NEAR(SignedAngle(rig.body->EulerAngles().y), -90, 0.5f);
}

TEST_F(FocusTest, FocusAndReleaseBlocksForItsDurationThenReleasesEvenIfBlockedBefore) {
  Settle();
  PlayerController::blockGlobal = true;
  rig.player->FocusAndRelease(Point(Vector3(0, 1.6f, -5)), 0.15f);
  EXPECT_TRUE(PlayerController::blockGlobal);
  int blockedFrames = 0;
  // The cap of 60 frames turns a release that never comes into a failed check instead of an
  // endless loop.
  while (PlayerController::blockGlobal && blockedFrames < 60) {
    Frames(1);
    ++blockedFrames;
  }
  // 0.15 s is 9 frames; the routine lands one frame after its last eased step.
  EXPECT_GE(blockedFrames, 9);
  EXPECT_LE(blockedFrames, 11);
  EXPECT_LT(AngleTo(Vector3(0, 1.6f, -5)), 0.5f);
}

TEST_F(FocusTest, ForceStopLeavesTheBlockAndPoseWhereTheRoutineLeftThem) {
  Settle();
  rig.player->FocusAndRelease(Point(Vector3(5, 1.6f, 0)), 1);
  Frames(10);
  rig.player->ForceStopFocus();
  const Quaternion pose = rig.body->Rotation();
  Frames(10);
  // The release belongs to the end of the routine, so stopping it early leaves the player blocked
  // until other code clears the flag.
  EXPECT_TRUE(PlayerController::blockGlobal);
  EXPECT_EQ(rig.body->Rotation(), pose);
}

TEST_F(FocusTest, AMissingTargetKeepsTheRunningFocus) {
  Settle();
  rig.player->FocusViewOn(Point(Vector3(5, 1.6f, 0)));
  rig.player->FocusViewOn(nullptr);
  rig.player->FocusAndRelease(nullptr, 0.15f);
  EXPECT_TRUE(rig.player->IsFocusing());
  // Without a target no routine starts that could release the block, so the block must not be set
  // either.
  EXPECT_FALSE(PlayerController::blockGlobal);
}

TEST_F(FocusTest, AZeroDurationFocusAndReleaseLandsAtOnceInsteadOfDividingByZero) {
  Settle();
  rig.player->FocusAndRelease(Point(Vector3(5, 1.6f, 0)), 0);
  Frames(2);
  EXPECT_FALSE(PlayerController::blockGlobal);
  EXPECT_LT(AngleTo(Vector3(5, 1.6f, 0)), 0.5f);
}

TEST_F(FocusTest, MoveAndRotateToPlacesTheBodyAndLevelsTheCamera) {
  Settle();
  // The camera starts pitched by 30 degrees so that the levelling shows.
  eye().SetLocalEulerAngles(Vector3(30, 0, 0));
  GameObject* start = Point(Vector3(2, 1, 3));
  start->SetEulerAngles(Vector3(0, 120, 0));
  rig.player->MoveAndRotateTo(start);
  EXPECT_EQ(rig.body->Position(), Vector3(2, 1, 3));
  EXPECT_NEAR(rig.body->EulerAngles().y, 120, 1e-3f);
  EXPECT_EQ(eye().LocalRotation(), Quaternion::Identity());
}

}  // namespace
}  // namespace diner::test
