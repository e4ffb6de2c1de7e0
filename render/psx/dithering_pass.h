// Dithering pass: redraws the camera image through "PostEffect/Dithering" with the blended
// Dithering values.
#pragma once

#include "render/psx/dithering.h"
#include "render/psx/effect_pass.h"

namespace diner::PSX {

class DitheringPass : public EffectPass {
 public:
  static constexpr Names kNames{"PostEffect/Dithering", "Render Dithering Effects"};

  DitheringPass(World& world, RenderPassEvent event) : EffectPass(world, event, kNames) {}

  Dithering* dithering = nullptr;  // this frame's blended component

 protected:
  bool FetchComponent(VolumeStack& stack) override;
  void SetProperties(Material& target) const override;
};

}  // namespace diner::PSX
