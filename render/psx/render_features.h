// The renderer features of the retro look: each makes its pass once, just before the
// pipeline's own post-processing, and enqueues it for every camera with the camera's colour
// target. The three share that event, so they run in the order the scene's
// RendererFeatureList names them. When pixelation, dithering and fog are on next to each other
// in that order (the game's look), the pixelation feature enqueues one RetroLookPass in place
// of the three passes, drawn with their values.
#pragma once

#include <memory>

#include "platform/render/render_pass.h"
#include "render/psx/dithering_pass.h"
#include "render/psx/fog_pass.h"
#include "render/psx/pixelation_pass.h"
#include "render/psx/retro_look_pass.h"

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
    if (DrawnByTheLook(renderer)) return;
    pass_->Setup(renderer.CameraColorTarget());
    renderer.EnqueuePass(pass_.get());
  }
  Pass* GetPass() const { return pass_.get(); }

 protected:
  // True when the merged look draws this effect (having enqueued it, if that falls to this
  // feature); this one's pass then stays out.
  virtual bool DrawnByTheLook(ScriptableRenderer&) { return false; }

  World& world_;
  std::unique_ptr<Pass> pass_;  // pixelationPass, ditheringPass or fogPass
};

class PixelationRenderFeature;
class DitheringRenderFeature;
class FogRenderFeature;

// The three features of the merged look that `member` belongs to this frame, all null when
// each draws its own pass: they must be on, with their shaders and the look's, next to each
// other among the features that are on, in the order pixelation, dithering, fog (the order
// the look's shader applies them).
struct MergedLook {
  PixelationRenderFeature* pixelation = nullptr;
  DitheringRenderFeature* dithering = nullptr;
  FogRenderFeature* fog = nullptr;

  static MergedLook Of(World& world, const ScriptableRendererFeature& member);
  explicit operator bool() const { return pixelation != nullptr; }
};

class PixelationRenderFeature final : public EffectRenderFeature<PixelationPass> {
 public:
  using EffectRenderFeature::EffectRenderFeature;
  void Create() override;
  RetroLookPass* LookPass() const { return look_.get(); }

 protected:
  bool DrawnByTheLook(ScriptableRenderer& renderer) override;

 private:
  std::unique_ptr<RetroLookPass> look_;
};

class DitheringRenderFeature final : public EffectRenderFeature<DitheringPass> {
 public:
  using EffectRenderFeature::EffectRenderFeature;

 protected:
  bool DrawnByTheLook(ScriptableRenderer&) override { return bool(MergedLook::Of(world_, *this)); }
};

class FogRenderFeature final : public EffectRenderFeature<FogPass> {
 public:
  using EffectRenderFeature::EffectRenderFeature;

 protected:
  bool DrawnByTheLook(ScriptableRenderer&) override { return bool(MergedLook::Of(world_, *this)); }
};

}  // namespace diner::PSX
