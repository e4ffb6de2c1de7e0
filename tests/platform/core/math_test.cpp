/*
 * Pins down the conventions that rotations, angles and matrices share: degrees, a left-handed
 * space with +Z forward, and roll applied before pitch and yaw. Most expectations rotate a basis
 * vector and compare the result within a tolerance, so they hold whichever quaternion or Euler
 * form stands for the rotation. The interpolation cases work around the 0/360 seam, where a plain
 * blend of the numbers would turn the long way round.
 */
#include <gtest/gtest.h>

#include "platform/core/math.h"

namespace diner {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(SpaceConventions, EulerAnglesTurnForwardAsDocumented) {
  struct Case {
    Vector3 euler;
    Vector3 forward;
  } cases[] = {
      {{30, 0, 0}, {0, -0.5f, 0.8660254f}},  // positive pitch looks down
      {{-30, 0, 0}, {0, 0.5f, 0.8660254f}},
      {{0, 90, 0}, {1, 0, 0}},  // positive yaw turns right, toward +X
      {{0, -90, 0}, {-1, 0, 0}},
      {{0, 0, 45}, {0, 0, 1}},  // roll leaves forward alone
      {{90, 0, 0}, {0, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    ExpectNear(Quaternion::Euler(c.euler) * Vector3::Forward(), c.forward);
  }
}

TEST(SpaceConventions, RollIsAppliedBeforePitchAndYaw) {
  // Z, then X, then Y: a rolled then yawed right axis stays horizontal-ish in yaw.
  const Quaternion q = Quaternion::Euler(0, 90, 90);
  // The roll takes right (1,0,0) to (0,1,0), and yaw about Y leaves that alone.
  ExpectNear(q * Vector3::Right(), Vector3(0, 1, 0));
  // Up rolls to (-1,0,0), which the yaw then carries to +Z; yawing first would end elsewhere.
  ExpectNear(q * Vector3::Up(), Vector3(0, 0, 1));
}

TEST(SpaceConventions, EulerRoundTripsIntoZeroTo360) {
  const Vector3 cases[] = {{10, 20, 30}, {350, 5, 0}, {45, 270, 180}, {0, 359, 1}, {80, 10, 20}};
  for (const Vector3& e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    const Vector3 back = Quaternion::Euler(e).EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // Same rotation, whatever the representation chosen.
    EXPECT_LT(Angle(Quaternion::Euler(back), Quaternion::Euler(e)), 0.01f);
  }
  // A negative pitch comes back wrapped: -30 + 360 = 330.
  ExpectNear(Quaternion::Euler(-30, 0, 0).EulerAngles(), {330, 0, 0}, 1e-3f);
}

TEST(SpaceConventions, LookRotationHandlesStraightUpAndDown) {
  struct Case {
    Vector3 forward;
    float pitch;
  } cases[] = {{{0, 1, 0}, 270}, {{0, -1, 0}, 90}, {{0, 0, 1}, 0}};
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::LookRotation(c.forward);
    ExpectNear(q * Vector3::Forward(), c.forward);
    // Straight up and down give no heading, so the right axis has to fall back to +X.
    ExpectNear(q * Vector3::Right(), Vector3::Right());  // no roll, no yaw
    EXPECT_NEAR(q.EulerAngles().x, c.pitch, 1e-2f);
  }
  ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::Forward(), {1, 0, 0});
  // A zero vector has no direction to look in and yields the identity exactly.
  EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::Identity());
}

TEST(Interpolation, SlerpAndLerpTakeTheShortWay) {
  const Quaternion a = Quaternion::Euler(0, 350, 0);
  const Quaternion b = Quaternion::Euler(0, 10, 0);
  // A blend that ignored the sign would travel from 350 to 10 through 180 instead of through 0.
  const Quaternion negB(-b.x, -b.y, -b.z, -b.w);  // same rotation, other hemisphere
  for (const Quaternion& target : {b, negB}) {
    EXPECT_NEAR(Slerp(a, target, 0.5f).EulerAngles().y, 0.0f, 1e-2f);
    const float y = Lerp(a, target, 0.5f).EulerAngles().y;
    // A yaw a hair below zero reads as almost 360, so both ends of the range count as zero.
    EXPECT_TRUE(y < 1e-2f || y > 360.0f - 1e-2f) << y;
  }
}

TEST(Interpolation, LerpAnglesTurnsEachAxisTheShortWayWithClampedFraction) {
  // Results are not wrapped: 350 to 10 is a turn of +20, so half of it gives 360, and 720 to 10
  // ends at 730.
  struct Case {
    Vector3 a, b;
    float t;
    Vector3 expected;
  } cases[] = {
      {{350, 0, 10}, {10, 0, 350}, 0.5f, {360, 0, 0}},
      {{0, 90, 0}, {0, 270, 0}, 0.5f, {0, 180, 0}},  // exactly 180 turns forward
      {{0, 0, 0}, {0, 90, 0}, 2.0f, {0, 90, 0}},     // fraction clamped
      {{0, 0, 0}, {0, 90, 0}, -1.0f, {0, 0, 0}},
      {{720, 0, 0}, {10, 0, 0}, 1.0f, {730, 0, 0}},
  };
  for (const Case& c : cases)
    ExpectNear(LerpAngles(c.a, c.b, c.t), c.expected);
}

TEST(AngleHelpers, ReduceAndCompareAngles) {
  EXPECT_FLOAT_EQ(NormalizeAngle(-30), 330);
  EXPECT_FLOAT_EQ(NormalizeAngle(720), 0);
  EXPECT_FLOAT_EQ(SignedAngle(270), -90);
  // 10 - 350 = -340, which is the same turn as +20.
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
}

TEST(Matrices, TrsInverseAndProjectionAgree) {
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
  const Vector3 p(0.5f, -1, 4);
  ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
  // Left-handed perspective: a point ahead at the far plane maps to depth +1.
  const Matrix4x4 proj = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.1f, 100);
  // The projected point must be divided by its w to land on the depth range, which runs from -1 at
  // the near plane.
  EXPECT_NEAR(proj.MultiplyPoint({0, 0, 100}).z, 1.0f, 1e-4f);
  EXPECT_NEAR(proj.MultiplyPoint({0, 0, 0.1f}).z, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace diner
