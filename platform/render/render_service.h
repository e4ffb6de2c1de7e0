// The render service: cameras, renderers, lights, sky, particles and the pipeline, drawn
// each frame into the SDL window with OpenGL 3.3 core (GLES 3.0 shaders), or kept as state
// only in headless runs. It also owns the window and pumps its events into world.input.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine_options.h"
#include "platform/core/service.h"
#include "platform/render/render_pipeline.h"

namespace diner {

class World;
class GameObject;
class Camera;
class Renderer;
class ParticleSystem;
class Sky;
struct TouchEvent;
namespace detail {
struct CameraFrame;
}

class RenderService final : public Service {
 public:
  // Opens the window unless options.headless; a window that cannot be opened is logged and
  // the service falls back to headless (see Headless()).
  RenderService(World& world, const EngineOptions& options);
  ~RenderService() override;

  // The world's render service, or null when rendering is not installed.
  static RenderService* Of(const World& world);

  bool Headless() const;
  // Why the window asked for could not be opened (what was tried); empty otherwise.
  const std::string& WindowError() const;
  RenderPipeline& Pipeline() { return pipeline_; }

  //---- Hooks for the interface and the app -------------------------------------------------------
  // Called after the 3D scene and post-processing of every windowed frame, with the GL
  // context current and the default framebuffer bound; never in headless runs.
  void SetInterfaceDraw(std::function<void(int width, int height)> draw);
  // Writes the last drawn frame to a PNG file. The first call draws the frame once more and
  // makes every later frame keep a copy (one full-window copy per frame). False (and a log
  // message) in headless runs or when the file cannot be written.
  bool SaveScreenshot(const std::string& pngPath);
  // Feeds a touch to the on-screen controls, or while they are hidden makes one finger the
  // pointer (the window does this for real touches).
  void HandleTouch(const TouchEvent& touch);

  //---- An outlined object ------------------------------------------------------------------------
  // Draws the renderers of `object` and of its children with the hover outline, whatever
  // their layer. Layers are left alone, so physics, rays, cameras and the hover highlight see
  // the object as before. Held weakly: a destroyed object is outlined no more. Null: none.
  void SetOutlinedObject(GameObject* object);
  GameObject* OutlinedObject() const;
  // Drawn with the outline this frame: on the outline layer (8) or part of the outlined object.
  bool IsOutlined(const Renderer& renderer) const;

  //---- Figures of the last frame -----------------------------------------------------------------
  struct FrameStats {
    int cameras = 0;
    int renderersDrawn = 0;   // after layer culling, summed over cameras
    int renderersCulled = 0;  // skipped by a camera's culling mask
    int outlined = 0;         // drawn with an outline (IsOutlined)
    int particles = 0;
    int drawCalls = 0;  // 0 in headless runs
  };
  // Headless runs build no draw lists: the figures are counted when asked, from the scene as
  // it is then.
  const FrameStats& LastFrameStats() const;
  // The renderers a camera draws this frame, in draw order (layer culling applied).
  std::vector<const Renderer*> VisibleRenderers(const Camera& camera) const;

  //---- Service hooks -----------------------------------------------------------------------------
  void OnInputPhase() override;
  void OnRenderPhase() override;

 private:
  struct Impl;
  // What cameras draw from, gathered once a frame.
  struct DrawSources {
    std::vector<Renderer*> renderers;
    std::vector<const ParticleSystem*> particles;  // playing, with particles alive
    const Sky* sky = nullptr;
  };
  DrawSources GatherSources() const;
  // Enabled cameras, lowest depth first, into `cameras`.
  void DrawingCameras(std::vector<Camera*>& cameras) const;
  // The global volumes, by priority, into the pipeline's stack.
  void UpdateVolumeStack();
  // One camera's draw lists after culling, counted in `stats` (lights are left out).
  void BuildFrame(Camera& camera, const DrawSources& sources, detail::CameraFrame& frame,
                  FrameStats& stats) const;
  // The camera's stages with its passes at their events.
  void RunCamera(const detail::CameraFrame& frame, const RenderingData& data,
                 const std::vector<ScriptableRenderPass*>& passes);

  World& world_;
  RenderPipeline pipeline_;
  mutable FrameStats stats_;
  mutable bool statsPending_ = false;  // headless: counted on the next LastFrameStats
  std::unique_ptr<Impl> impl_;
};

}  // namespace diner
