// A camera: a view into the scene with a perspective projection, the layers it draws and
// whether post-processing applies. Screen points are pixels from the top-left corner of the
// window (like Input::PointerPosition); viewport points run from (0, 0) at the bottom-left
// to (1, 1) at the top-right, with z the distance in front of the camera in metres.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/core/layer_mask.h"
#include "platform/core/math.h"
#include "platform/render/ray.h"

namespace diner {

class World;

// Flags of Camera::depthTextureMode.
enum DepthTextureMode : int { kDepthTextureNone = 0, kDepthTextureDepth = 1 };

enum class CameraClear { Sky, SolidColor };
DINER_ENUM_NAMES(CameraClear, "Sky", "SolidColor");

class Camera : public Component {
  DINER_COMPONENT(Camera)
 public:
  float fieldOfView = 60;                     // vertical, degrees
  float nearClipPlane = 0.3f;                 // metres
  float farClipPlane = 1000;                  // metres
  LayerMask cullingMask = kAllLayers;         // the layers drawn
  bool postProcessing = true;                 // renderer passes at 550 and later post effects run
  float depth = 0;                            // cameras draw in increasing depth order
  CameraClear clearFlags = CameraClear::Sky;  // sky or clearColor behind the scene
  Color clearColor = Color(0.05f, 0.05f, 0.08f, 1);
  int depthTextureMode = kDepthTextureNone;  // passes add kDepthTextureDepth to get depth

  //---- Finding -----------------------------------------------------------------------------------
  // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
  // Walks the scene: cache the result in per-frame code.
  static Camera* Main(const World& world);

  //---- Size --------------------------------------------------------------------------------------
  // The window size in pixels (the screen's current resolution).
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;  // width / height

  //---- Projection --------------------------------------------------------------------------------
  // World to view space: left-handed, +Z in front of the camera, no scale.
  Matrix4x4 WorldToCameraMatrix() const;
  // View space to OpenGL clip space.
  Matrix4x4 ProjectionMatrix() const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // Pixels from the top-left; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  // The ray from the camera's position through a point; direction has unit length.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const {
    return ScreenPointToRay(Vector3(screen.x, screen.y, 0));
  }

  //---- Culling -----------------------------------------------------------------------------------
  // True when `layer` (0..31) is in cullingMask.
  bool DrawsLayer(int layer) const { return cullingMask.Contains(layer); }
};

}  // namespace diner
