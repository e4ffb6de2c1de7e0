// Retro look pass: the pixelation cut, the dither and the fog drawn through one shader
// ("PostEffect/RetroLook") with each effect pass's values, from the camera image into the
// camera's other colour target, as each effect pass draws its own. On a software rasteriser
// each full-screen pass waits for the one before: one draw waits once where three waited
// three times. The features put it in place of their three passes when all three are on, in
// that order. (Drawn straight into the window at its size instead, it saved the scaling copy
// but shaded every window pixel: more processor time than the copy it saved.)
#pragma once

#include <array>
#include <memory>

#include "platform/render/material.h"
#include "platform/render/render_pass.h"
#include "render/psx/effect_pass.h"

namespace diner::PSX {

class RetroLookPass : public ScriptableRenderPass {
 public:
  static constexpr EffectPass::Names kNames{"PostEffect/RetroLook", "Render Retro Look"};

  // A missing shader is logged once; the features then keep the three passes.
  RetroLookPass(World& world, RenderPassEvent event);

  std::shared_ptr<Material> material;  // from the shader; null when the shader is missing

  // The camera colour target to read and redraw, and the passes whose effects it draws, in
  // the order they apply: pixelation, dithering, fog.
  void Setup(RenderTargetIdentifier cameraTarget, const std::array<EffectPass*, 3>& effects) {
    cameraTarget_ = cameraTarget;
    effects_ = effects;
  }
  void Execute(ScriptableRenderContext& context, const RenderingData& data) override;

 private:
  RenderTargetIdentifier cameraTarget_;
  std::array<EffectPass*, 3> effects_{};
};

}  // namespace diner::PSX
