/*
 * Converts points between world, viewport and screen space and builds the matrices for drawing.
 * The point conversions work directly from the owner's pose and the field of view instead of going
 * through the matrices, so both must keep the same clamps and aspect to agree. Screen conversions
 * are built on the viewport ones, and rays on ViewportToWorldPoint().
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(Camera) {
  type.Base<Component>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("postProcessing", &Camera::postProcessing)
      .Field("depth", &Camera::depth)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("clearColor", &Camera::clearColor)
      .Field("depthTextureMode", &Camera::depthTextureMode);
}

Camera* Camera::Main(const World& world) {
  if (Camera* tagged = world.FirstEnabled<Camera>(
          [](const Camera& c) { return c.Owner().CompareTag("MainCamera"); }))
    return tagged;
  return world.FirstEnabled<Camera>();
}

int Camera::PixelWidth() const {
  // At least 1, so a window of zero size cannot cause a division by zero in Aspect() or
  // ScreenToViewportPoint().
  return std::max(1, GetWorld().screen.Width());
}
int Camera::PixelHeight() const {
  return std::max(1, GetWorld().screen.Height());
}
float Camera::Aspect() const {
  return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const GameObject& o = Owner();
  // Unit scale keeps the owner's own scale out of the view.
  return Matrix4x4::TRS(o.Position(), o.Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  const float nearZ = std::max(nearClipPlane, 1e-4f);
  // Keeps the far plane beyond the near one: near 5 and far 2 give a far plane of 5.001.
  const float farZ = std::max(farClipPlane, nearZ + 1e-3f);
  return Matrix4x4::Perspective(Clamp(fieldOfView, 1e-3f, 179), Aspect(), nearZ, farZ);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = Owner().Rotation().Inverse() * (world - Owner().Position());
  const float halfHeight = std::tan(Clamp(fieldOfView, 1e-3f, 179) * kDeg2Rad * 0.5f);
  const float halfWidth = halfHeight * Aspect();
  // Points on the camera plane have no projection; keep them finite and far off-screen.
  const float z = std::fabs(view.z) < kEpsilon ? (view.z < 0 ? -kEpsilon : kEpsilon) : view.z;
  // With a 90 degree field of view and aspect 2, view point (2, 1, 2) maps to (0.75, 0.75, 2). The
  // returned z is the unadjusted one; it is negative behind the camera, where x and y come out
  // mirrored, so check it before using them.
  return {0.5f + 0.5f * view.x / (z * halfWidth), 0.5f + 0.5f * view.y / (z * halfHeight), view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const float halfHeight = std::tan(Clamp(fieldOfView, 1e-3f, 179) * kDeg2Rad * 0.5f);
  const float halfWidth = halfHeight * Aspect();
  // Undoes WorldToViewportPoint(): (0.75, 0.75, 2) gives (2, 1, 2) again. With z 0 every point
  // collapses onto the camera's position.
  const Vector3 view((viewport.x * 2 - 1) * halfWidth * viewport.z,
                     (viewport.y * 2 - 1) * halfHeight * viewport.z, viewport.z);
  return Owner().Position() + Owner().Rotation() * view;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  // Flips y between the top-left and bottom-left origins: pixel row 270 of 1080 becomes 0.75.
  return {screen.x / PixelWidth(), 1.0f - screen.y / PixelHeight(), screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * PixelWidth(), (1.0f - v.y) * PixelHeight(), v.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  // Depth is fixed at 1 because depth 0 would leave no direction; the caller's z is ignored.
  const Vector3 through = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, 1));
  const Vector3 origin = Owner().Position();
  return {origin, (through - origin).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace diner
