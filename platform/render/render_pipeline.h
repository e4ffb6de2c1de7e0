// The render pipeline: the renderer features in their authored order, the command-buffer
// pool and the volume stack. One per world, owned by the render service, the same headless.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/command_buffer.h"
#include "platform/render/render_pass.h"
#include "platform/render/volume.h"

namespace diner {

class World;

class RenderPipeline {
 public:
  // The world's pipeline; null when rendering is not installed.
  static RenderPipeline* Of(const World& world);

  //---- Features ----------------------------------------------------------------------------------
  // Adds a feature last (its passes run after earlier features' passes of the same event) and
  // calls its Create. Returns the feature.
  ScriptableRendererFeature* AddFeature(std::unique_ptr<ScriptableRendererFeature> feature);
  template <class T>
  T* AddFeature() {
    return static_cast<T*>(AddFeature(std::make_unique<T>()));
  }
  void RemoveFeature(const ScriptableRendererFeature* feature);
  const std::vector<std::unique_ptr<ScriptableRendererFeature>>& Features() const {
    return features_;
  }

  //---- Shared state ------------------------------------------------------------------------------
  CommandBufferPool& Pool() { return pool_; }
  // The current blended volume stack (refreshed every frame).
  VolumeStack& Stack() { return stack_; }

  //---- What ran, for tests and the debug overlay -------------------------------------------------
  struct ExecutedBuffer {
    std::string camera;   // the camera object's name
    int event = 0;        // the pass's RenderPassEvent value
    std::string buffer;   // the command buffer's name
    size_t commands = 0;  // commands it held
  };
  // Every command buffer executed in the last rendered frame, in order.
  const std::vector<ExecutedBuffer>& LastFrame() const { return lastFrame_; }
  void BeginFrameRecord() { lastFrame_.clear(); }
  void Record(ExecutedBuffer entry) { lastFrame_.push_back(std::move(entry)); }

 private:
  std::vector<std::unique_ptr<ScriptableRendererFeature>> features_;
  CommandBufferPool pool_;
  VolumeStack stack_;
  std::vector<ExecutedBuffer> lastFrame_;
};

}  // namespace diner
