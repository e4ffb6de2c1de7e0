// The renderer features of the retro look: each makes its pass once, just before the
// pipeline's own post-processing, and enqueues it for every camera with the camera's colour
// target. The three share that event, so they run in the order the scene's
// RendererFeatureList names them.
#pragma once

#include <memory>

#include "platform/render/render_pass.h"
#include "render/psx/dithering_pass.h"
#include "render/psx/fog_pass.h"
#include "render/psx/pixelation_pass.h"

namespace diner::PSX {

// One feature per pass type; the names below are the registered ones.
template <class Pass>
class EffectRenderFeature : public ScriptableRendererFeature {
 public:
  explicit EffectRenderFeature(World& world) : world_(world) {}
  void Create() override {
    pass_ = std::make_unique<Pass>(world_, RenderPassEvent::BeforeRenderingPostProcessing);
  }
  void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData& data) override {
    pass_->AskCamera(data);
    pass_->Prepare(renderer, data);
    pass_->Setup(renderer.CameraColorTarget());
    renderer.EnqueuePass(pass_.get());
  }
  Pass* GetPass() const { return pass_.get(); }

 private:
  World& world_;
  std::unique_ptr<Pass> pass_;  // pixelationPass, ditheringPass or fogPass
};

using PixelationRenderFeature = EffectRenderFeature<PixelationPass>;
using DitheringRenderFeature = EffectRenderFeature<DitheringPass>;
using FogRenderFeature = EffectRenderFeature<FogPass>;

}  // namespace diner::PSX
