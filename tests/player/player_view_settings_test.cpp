// The player's own view settings: inverted vertical look, and the chosen field of view that
// the zoom and the focus view narrow and the look step returns to.
#include <gtest/gtest.h>

#include <limits>

#include "tests/player/player_rig.h"

namespace diner::test {
namespace {

TEST_F(PlayerWorld, InvertLookFlipsThePitchDirection) {
  Settle();
  float pitch[2] = {};
  for (const bool invert : {false, true}) {
    rig.player->Teleport(rig.body->Position(), 0);
    rig.player->SetInvertLook(invert);
    input().SetAxisOverride("Mouse Y", 0.5f);  // the pointer moves up
    Frames(1);
    input().SetAxisOverride("Mouse Y", 0);
    Frames(1);
    pitch[invert] = SignedAngle(eye().LocalEulerAngles().x);
  }
  EXPECT_LT(pitch[0], -1);  // positive pitch looks down: up looks up
  EXPECT_NEAR(pitch[1], -pitch[0], 1e-3f);
}

TEST_F(PlayerWorld, TheChosenFieldOfViewReachesTheCameraAndTheZoomReturnsToIt) {
  Settle();
  rig.player->SetFieldOfView(90);
  EXPECT_EQ(rig.camera->fieldOfView, 90);  // at once, not on the next eased frame
  input().SetButtonState(1, true);
  Frames(30);
  EXPECT_NEAR(rig.camera->fieldOfView, 75, 0.01f);  // narrowed as 60 narrows to 50
  input().SetButtonState(1, false);
  Frames(30);
  EXPECT_NEAR(rig.camera->fieldOfView, 90, 0.01f);
}

TEST_F(PlayerWorld, AFieldOfViewOutsideTheRangeIsClampedAndOneThatIsNoNumberIgnored) {
  const struct {
    float asked, kept;
  } cases[] = {{300, PlayerController::kMaxFov},
               {-5, PlayerController::kMinFov},
               {75, 75},
               {std::numeric_limits<float>::quiet_NaN(), 75},
               {std::numeric_limits<float>::infinity(), 75}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    rig.player->SetFieldOfView(c.asked);
    EXPECT_EQ(rig.player->FieldOfView(), c.kept);
    EXPECT_EQ(rig.camera->fieldOfView, c.kept);
  }
}

}  // namespace
}  // namespace diner::test
