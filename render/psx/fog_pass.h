// Fog pass: redraws the camera image through "PostEffect/Fog" with the blended Fog values;
// the shader reads the camera depth texture, which the pass turns on.
#pragma once

#include "render/psx/effect_pass.h"
#include "render/psx/fog.h"

namespace diner::PSX {

class FogPass : public EffectPass {
 public:
  static constexpr Names kNames{"PostEffect/Fog", "Render Fog Effects"};

  FogPass(World& world, RenderPassEvent event) : EffectPass(world, event, kNames) {}

  Fog* fog = nullptr;  // this frame's blended component

 protected:
  bool FetchComponent(VolumeStack& stack) override;
  void SetProperties(Material& target) const override;
};

}  // namespace diner::PSX
