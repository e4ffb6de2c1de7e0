/*
 * Has each effect pass write its values into one shared material, then draws the camera image once
 * with it.
 */
#include "render/psx/retro_look_pass.h"

namespace diner::PSX {

RetroLookPass::RetroLookPass(World& world, RenderPassEvent event)
    : material(EffectMaterial(world, kNames.shader)) {
  renderPassEvent = event;
}

void RetroLookPass::Execute(ScriptableRenderContext& context, const RenderingData& data) {
  if (!material || !data.cameraData.postProcessEnabled || !data.volumeStack) return;
  // One missing effect, or one whose SetValues returns false, cancels the whole draw, so a partly
  // filled material is not drawn.
  for (EffectPass* effect : effects_)
    if (!effect || !effect->SetValues(*data.volumeStack, *material)) return;
  DrawCameraImage(context, kNames.commandBuffer, cameraTarget_, material);
}

}  // namespace diner::PSX
