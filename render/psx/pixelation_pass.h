// Pixelation pass: redraws the camera image through "PostEffect/Pixelation" with the
// blended Pixelation values.
#pragma once

#include "render/psx/effect_pass.h"
#include "render/psx/pixelation.h"

namespace diner::PSX {

class PixelationPass : public EffectPass {
 public:
  static constexpr Names kNames{"PostEffect/Pixelation", "Render Pixelation Effects"};

  PixelationPass(World& world, RenderPassEvent event) : EffectPass(world, event, kNames) {}

  Pixelation* pixelation = nullptr;  // this frame's blended component

  // The grid has far fewer cells than the screen has pixels: the passes of the look shade
  // one pixel per cell and the window scales the result up.
  void Prepare(ScriptableRenderer& renderer, const RenderingData& data) override;

 protected:
  bool FetchComponent(VolumeStack& stack) override;
  void SetProperties(Material& target) const override;
};

}  // namespace diner::PSX
