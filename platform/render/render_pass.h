// Render passes and renderer features: the pipeline's extension points. A feature creates
// its passes once and, for every camera every frame, enqueues the ones that should run; the
// renderer runs enqueued passes at their event, in event order, and in enqueue order for
// equal events.
#pragma once

#include <string>
#include <vector>

#include "platform/render/command_buffer.h"

namespace diner {

class Camera;
class ScriptableRenderer;
class ScriptableRenderContext;
class VolumeStack;
class World;

// When a pass runs in a camera's frame.
enum class RenderPassEvent : int {
  BeforeRendering = 0,
  BeforeRenderingOpaques = 250,
  AfterRenderingOpaques = 300,
  BeforeRenderingSkybox = 350,
  AfterRenderingSkybox = 400,
  BeforeRenderingTransparents = 450,
  AfterRenderingTransparents = 500,
  BeforeRenderingPostProcessing = 550,  // just before the pipeline's own post-processing
  AfterRenderingPostProcessing = 600,
  AfterRendering = 1000,
};

struct CameraData {
  Camera* camera = nullptr;
  int scaledPixelWidth = 0;  // the camera's target size in pixels
  int scaledPixelHeight = 0;
  bool postProcessEnabled = false;  // the camera's postProcessing flag
};

// What a pass sees of the frame.
struct RenderingData {
  CameraData cameraData;
  World* world = nullptr;
  VolumeStack* volumeStack = nullptr;  // the current blended stack
};

class ScriptableRenderPass {
 public:
  virtual ~ScriptableRenderPass() = default;
  RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
  // Records and executes the pass's commands for one camera.
  virtual void Execute(ScriptableRenderContext& context, const RenderingData& data) = 0;
};

class ScriptableRendererFeature {
 public:
  virtual ~ScriptableRendererFeature() = default;
  std::string name;  // for logs and tests
  bool isActive = true;
  // Makes the passes; called once when the feature is added to the pipeline.
  virtual void Create() = 0;
  // Every frame, for each camera: enqueue the passes that should run.
  virtual void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData& data) = 0;
};

// The camera renderer that passes are enqueued on.
class ScriptableRenderer {
 public:
  // Queues a pass for this camera's frame; the pass must outlive the frame.
  void EnqueuePass(ScriptableRenderPass* pass) { queue_.push_back(pass); }
  // The camera's colour target.
  RenderTargetIdentifier CameraColorTarget() const { return RenderTargetIdentifier::CameraColor(); }
  // The queue in run order (stable by event); the render service uses it.
  std::vector<ScriptableRenderPass*> SortedPasses() const;
  // Asks for the camera to draw at `width` x `height` (with the window's projection), so the
  // scene and its passes shade one pixel per cell; the window shows the image scaled back up
  // with nearest filtering, and the passes see that size as the camera's. A coarse-grid look
  // asks for its grid; the smallest request wins.
  void RequestPostProcessSize(int width, int height);
  int PostProcessWidth() const { return postWidth_; }  // 0: full size
  int PostProcessHeight() const { return postHeight_; }

 private:
  std::vector<ScriptableRenderPass*> queue_;
  int postWidth_ = 0, postHeight_ = 0;
};

// Executes command buffers for the camera being rendered.
class ScriptableRenderContext {
 public:
  virtual ~ScriptableRenderContext() = default;
  // Runs the buffer's commands now (the buffer may be released afterwards).
  virtual void ExecuteCommandBuffer(const CommandBuffer& buffer) = 0;
  // The pool to take named buffers from.
  virtual CommandBufferPool& Pool() = 0;
};

}  // namespace diner
