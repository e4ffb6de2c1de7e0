/*
 * Runs the shared part of a full-screen effect: the constructor makes the material, and Execute
 * has the derived pass fill it from the volume stack, then draws the camera image through it.
 */
#include "render/psx/effect_pass.h"

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/shader.h"

namespace diner::PSX {

std::shared_ptr<Material> EffectMaterial(World& world, const char* shader) {
  if (auto found = Shader::Find(world, shader)) return std::make_shared<Material>(std::move(found));
  world.log.Error("Shader not found.");
  return nullptr;
}

void DrawCameraImage(ScriptableRenderContext& context, const char* bufferName,
                     RenderTargetIdentifier target, const std::shared_ptr<Material>& material) {
  CommandBufferPool& pool = context.Pool();
  CommandBuffer* buffer = pool.Get(bufferName);
  buffer->SetGlobalTexture("_MainTex", target);
  // Drawn into the camera's other colour target, which then holds the image: the passes
  // ping-pong between two targets instead of copying into a temporary first.
  buffer->Blit(target, target, material, 0);
  // Executed before it goes back to the pool, where another user may pick it up.
  context.ExecuteCommandBuffer(*buffer);
  pool.Release(buffer);
}

EffectPass::EffectPass(World& world, RenderPassEvent event, const Names& names)
    : material(EffectMaterial(world, names.shader)), names_(names) {
  renderPassEvent = event;
}

void EffectPass::Execute(ScriptableRenderContext& context, const RenderingData& data) {
  if (!material) {
    if (data.world) data.world->log.Error("Material not created.");
    return;
  }
  if (!data.cameraData.postProcessEnabled || !data.volumeStack) return;
  // Values are set before the draw is recorded; a stack without the component leaves the image
  // untouched.
  if (!SetValues(*data.volumeStack, *material)) return;
  DrawCameraImage(context, names_.commandBuffer, cameraTarget, material);
}

// The flag is added with OR, so depth modes requested by others survive. The volume stack isn't
// consulted here, so depth may be requested even when Execute later skips.
void EffectPass::AskCamera(const RenderingData& data) const {
  if (material && data.cameraData.postProcessEnabled && data.cameraData.camera)
    data.cameraData.camera->depthTextureMode |= kDepthTextureDepth;
}

}  // namespace diner::PSX
