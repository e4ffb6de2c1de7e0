#include "render/psx/effect_pass.h"

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/shader.h"

namespace diner::PSX {

EffectPass::EffectPass(World& world, RenderPassEvent event, const Names& names) : names_(names) {
  renderPassEvent = event;
  if (auto shader = Shader::Find(world, names.shader))
    material = std::make_shared<Material>(std::move(shader));
  else
    world.log.Error("Shader not found.");
}

void EffectPass::Execute(ScriptableRenderContext& context, const RenderingData& data) {
  if (!material) {
    if (data.world) data.world->log.Error("Material not created.");
    return;
  }
  if (!data.cameraData.postProcessEnabled || !data.volumeStack) return;
  if (!FetchComponent(*data.volumeStack)) return;
  CommandBufferPool& pool = context.Pool();
  CommandBuffer* buffer = pool.Get(names_.commandBuffer);
  Record(*buffer);
  context.ExecuteCommandBuffer(*buffer);
  pool.Release(buffer);
}

void EffectPass::AskCamera(const RenderingData& data) const {
  if (material && data.cameraData.postProcessEnabled && data.cameraData.camera)
    data.cameraData.camera->depthTextureMode |= kDepthTextureDepth;
}

void EffectPass::Record(CommandBuffer& buffer) {
  SetProperties(*material);
  buffer.SetGlobalTexture("_MainTex", cameraTarget);
  // Drawn into the camera's other colour target, which then holds the image: the passes
  // ping-pong between two targets instead of copying into a temporary first.
  buffer.Blit(cameraTarget, cameraTarget, material, 0);
}

}  // namespace diner::PSX
