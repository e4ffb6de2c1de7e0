// What the render service asks of a backend. The base class is the headless backend: it
// keeps nothing and draws nothing; the GL backend overrides every stage.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine_options.h"
#include "platform/core/math.h"
#include "platform/render/detail/light_selection.h"

namespace diner {
class World;
class GameObject;
class Camera;
class Renderer;
class ParticleSystem;
class Sky;
class CommandBuffer;
class GamepadSource;
class KeyboardMouseSource;
class TouchControls;
struct TouchEvent;
}  // namespace diner

namespace diner::detail {

inline constexpr int kOutlineLayer = 8;

// Everything one camera draws this frame, after culling.
struct CameraFrame {
  const Camera* camera = nullptr;
  const Sky* sky = nullptr;
  int width = 0, height = 0;
  // Drawn into an off-screen target that passes can read; without passes straight to the window.
  bool offscreen = true;
  // The coarse grid the camera draws at (smaller than width x height; implies offscreen), shown
  // scaled up to the window; 0: full size.
  int postWidth = 0, postHeight = 0;
  Color ambient;
  std::vector<LightData> lights;        // every light that is on; each object takes its own few
  std::vector<const Renderer*> opaque;  // queue below 3000
  std::vector<const Renderer*> transparent;  // queue 3000 and above, far to near
  std::vector<const Renderer*> outlined;     // IsOutlined (also in the lists above)
  std::vector<const ParticleSystem*> particles;
  const GameObject* outlinedObject = nullptr;  // outlined with its children, whatever the layer
};

// Drawn with the outline: on the outline layer, or part of the frame's outlined object.
bool IsOutlined(const Renderer& renderer, const CameraFrame& frame);

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual bool Windowed() const { return false; }

  // Window and gamepad events into the input state; touches go to `touch`.
  virtual void PumpEvents(World&, KeyboardMouseSource&, GamepadSource&,
                          const std::function<void(const TouchEvent&)>& /*touch*/) {}
  // Screen requests, vsync and cursor state; the drawable size.
  virtual void BeginFrame(World&) {}
  virtual void BeginCamera(const CameraFrame&) {}
  virtual void DrawOpaque(const CameraFrame&) {}
  virtual void DrawSky(const CameraFrame&) {}
  virtual void DrawTransparent(const CameraFrame&) {}
  virtual void DrawOutline(const CameraFrame&) {}
  virtual void Execute(const CommandBuffer&, const CameraFrame&) {}
  virtual void EndCamera(const CameraFrame&) {}
  // Touch overlay, the interface hook, then the swap.
  virtual void EndFrame(const TouchControls* /*touch*/,
                        const std::function<void(int, int)>& /*interfaceDraw*/) {}
  virtual int DrawCalls() const { return 0; }
  // From now on every finished frame is kept for screenshots (a copy per frame).
  virtual void KeepFrames() {}
  // A finished frame has been kept since KeepFrames.
  virtual bool HasKeptFrame() const { return false; }
  // Writes the last kept frame; false with `error` set when it cannot.
  virtual bool SaveScreenshot(const std::string& /*path*/, std::string& error) {
    error = "screenshots need a window (headless run)";
    return false;
  }
};

// The SDL2 window with an OpenGL 3.3 core context; null with `error` set when it fails.
std::unique_ptr<RenderBackend> CreateGlBackend(World& world, const EngineOptions& options,
                                               std::string& error);

}  // namespace diner::detail
