#include <gtest/gtest.h>

#include "tests/platform/render/render_fixture.h"

namespace diner {
namespace {

constexpr float kTol = 1e-3f;

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, kTol);
  EXPECT_NEAR(a.y, b.y, kTol);
  EXPECT_NEAR(a.z, b.z, kTol);
}

TEST(CameraProjection, WorldToViewportPoints) {
  RenderWorld r;
  Camera* cam = r.AddCamera(Vector3(0, 1, 0));  // 1280x720, 60 degrees vertical
  const float halfH = std::tan(30 * kDeg2Rad);
  const float halfW = halfH * 1280.0f / 720.0f;
  struct Case {
    Vector3 world;
    Vector3 viewport;
  } cases[] = {
      {{0, 1, 5}, {0.5f, 0.5f, 5}},                // straight ahead
      {{0, 1 + halfH * 4, 4}, {0.5f, 1, 4}},       // top edge
      {{-halfW * 2, 1, 2}, {0, 0.5f, 2}},          // left edge
      {{halfW * 3, 1 - halfH * 3, 3}, {1, 0, 3}},  // bottom-right corner
  };
  for (const Case& c : cases) {
    ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world);
  }
  // Behind the camera the depth is negative, which callers test for.
  EXPECT_LT(cam->WorldToViewportPoint(Vector3(0, 1, -3)).z, 0);
}

TEST(CameraProjection, FollowsTheCameraTurn) {
  RenderWorld r;
  Camera* cam = r.AddCamera(Vector3(), Vector3(0, 90, 0));  // yaw right: looks along +X
  ExpectNear(cam->WorldToViewportPoint(Vector3(4, 0, 0)), Vector3(0.5f, 0.5f, 4));
  // Positive pitch looks down: a point below the horizon comes to the centre.
  cam->Owner().SetEulerAngles(Vector3(45, 0, 0));
  ExpectNear(cam->WorldToViewportPoint(Vector3(0, -2, 2)), Vector3(0.5f, 0.5f, std::sqrt(8.0f)));
}

TEST(CameraRay, ThroughScreenPointsHitsWhatIsShownThere) {
  RenderWorld r;
  Camera* cam = r.AddCamera(Vector3(1, 2, -3), Vector3(10, 20, 0));
  const Ray centre = cam->ScreenPointToRay(Vector2(640, 360));
  ExpectNear(centre.origin, Vector3(1, 2, -3));
  ExpectNear(centre.direction, cam->Owner().Forward());
  for (Vector3 target : {Vector3(3, 1, 4), Vector3(-1, 2, 6), Vector3(2, 4, 2)}) {
    const Vector3 screen = cam->WorldToScreenPoint(target);
    const Ray ray = cam->ScreenPointToRay(screen);
    EXPECT_NEAR(ray.direction.Length(), 1, kTol);
    ExpectNear(ray.GetPoint(Distance(target, ray.origin)), target);
  }
  // Screen points are from the top-left: the top row of pixels looks up.
  EXPECT_GT(cam->ScreenPointToRay(Vector2(640, 0)).direction.y, centre.direction.y);
}

TEST(CameraMain, PrefersTheEnabledTaggedCamera) {
  RenderWorld r;
  EXPECT_EQ(Camera::Main(r.world), nullptr);
  Camera* first = r.AddCamera();
  Camera* tagged = r.AddCamera();
  EXPECT_EQ(Camera::Main(r.world), first);
  tagged->Owner().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(r.world), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::Main(r.world), first);
}

}  // namespace
}  // namespace diner
