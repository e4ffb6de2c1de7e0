// What the three retro passes share: a material made once from the effect's shader, and,
// for every camera with post-processing, the camera image drawn through that material with
// the volume stack's values into the camera's other colour target. One full-screen draw per
// camera per frame, at the camera's size (the pixelation grid when the look has one). A missing
// shader is logged once ("Shader not found.") and the pass then logs "Material not created." each
// time it would run, leaving the image as it is.
#pragma once

#include <memory>

#include "platform/render/command_buffer.h"
#include "platform/render/material.h"
#include "platform/render/render_pass.h"

namespace diner::PSX {

// A material made from the named effect shader; null, logged once ("Shader not found."),
// when the shader is missing.
std::shared_ptr<Material> EffectMaterial(World& world, const char* shader);
// Records and executes, in the pooled buffer `bufferName`, the camera image `target` drawn
// through `material` into the camera's other colour target, which then holds the image.
void DrawCameraImage(ScriptableRenderContext& context, const char* bufferName,
                     RenderTargetIdentifier target, const std::shared_ptr<Material>& material);

class EffectPass : public ScriptableRenderPass {
 public:
  // The effect's names: its shader and the command buffer it records.
  struct Names {
    const char* shader;
    const char* commandBuffer;
  };

  std::shared_ptr<Material> material;   // from the shader; null when the shader is missing
  RenderTargetIdentifier cameraTarget;  // the camera colour target given by Setup

  // The camera colour target to read and redraw.
  void Setup(RenderTargetIdentifier currentTarget) { cameraTarget = currentTarget; }
  void Execute(ScriptableRenderContext& context, const RenderingData& data) final;
  // Before the camera renders, even when nothing will be recorded (headless): the camera's
  // depth texture, which the effects may read, whenever the pass would run.
  void AskCamera(const RenderingData& data) const;
  // Before the camera renders: what the pass asks of the camera's renderer (nothing here).
  virtual void Prepare(ScriptableRenderer&, const RenderingData&) {}
  // Sets this frame's blended values of the effect on `target` (the pass's own material or
  // the one the whole look is drawn through); false when the stack has no such component.
  bool SetValues(VolumeStack& stack, Material& target) {
    if (!FetchComponent(stack)) return false;
    SetProperties(target);
    return true;
  }

 protected:
  EffectPass(World& world, RenderPassEvent event, const Names& names);
  // Reads the blended component from this frame's stack into the pass; false when none.
  virtual bool FetchComponent(VolumeStack& stack) = 0;
  // Sets the material's properties from that component, in the shader's order.
  virtual void SetProperties(Material& target) const = 0;

 private:
  Names names_;
};

}  // namespace diner::PSX
