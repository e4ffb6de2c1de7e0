/*
 * Registers the three features and decides whether one merged draw replaces their separate passes.
 * Each feature asks MergedLook::Of for itself, and the answers must agree: pixelation enqueues the
 * merged pass while dithering and fog only hold theirs back.
 */
#include "render/psx/render_features.h"

#include "platform/render/render_pipeline.h"
#include "platform/render/renderer_feature_list.h"

namespace diner::PSX {

DINER_RENDERER_FEATURE(PixelationRenderFeature);
DINER_RENDERER_FEATURE(DitheringRenderFeature);
DINER_RENDERER_FEATURE(FogRenderFeature);

MergedLook MergedLook::Of(World& world, const ScriptableRendererFeature& member) {
  const RenderPipeline* pipeline = RenderPipeline::Of(world);
  if (!pipeline) return {};
  // Every three features in a row among those that are on.
  ScriptableRendererFeature* run[3] = {};
  // Slides a window of three over the active features. Inactive ones never enter it, so
  // pixelation, an inactive feature, dithering and fog still count as neighbours.
  for (const auto& f : pipeline->Features()) {
    if (!f->isActive) continue;
    run[0] = run[1];
    run[1] = run[2];
    run[2] = f.get();
    if (run[0] != &member && run[1] != &member && run[2] != &member) continue;
    const MergedLook look{dynamic_cast<PixelationRenderFeature*>(run[0]),
                          dynamic_cast<DitheringRenderFeature*>(run[1]),
                          dynamic_cast<FogRenderFeature*>(run[2])};
    // The casts give null for an empty slot as well as for another feature type, so a half-filled
    // window or a different order fails here.
    if (!look.pixelation || !look.dithering || !look.fog) continue;
    const RetroLookPass* pass = look.pixelation->LookPass();
    const bool shaders = pass && pass->material && look.pixelation->GetPass()->material &&
                         look.dithering->GetPass()->material && look.fog->GetPass()->material;
    // A single missing material yields the empty look, and each feature then draws its own pass.
    return shaders ? look : MergedLook{};
  }
  return {};
}

void PixelationRenderFeature::Create() {
  EffectRenderFeature::Create();
  look_ = std::make_unique<RetroLookPass>(world_, RenderPassEvent::BeforeRenderingPostProcessing);
}

bool PixelationRenderFeature::DrawnByTheLook(ScriptableRenderer& renderer) {
  const MergedLook look = MergedLook::Of(world_, *this);
  if (!look) return false;
  look_->Setup(renderer.CameraColorTarget(),
               {pass_.get(), look.dithering->GetPass(), look.fog->GetPass()});
  renderer.EnqueuePass(look_.get());
  return true;
}

}  // namespace diner::PSX
