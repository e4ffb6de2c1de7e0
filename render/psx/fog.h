// Fog: the parameters of the distance fog with altitude thinning and noise, as a volume
// component that profiles override and the stack blends. Always active; the pass reads it.
#pragma once

#include "platform/render/volume.h"

namespace diner::PSX {

class Fog : public VolumeComponent {
 public:
  FloatParameter fogDensity{1};                // 0..10
  FloatParameter fogDistance{10};              // 0..100 metres to full thickness
  ColorParameter fogColor{Color(1, 1, 1, 1)};  // what far geometry fades to
  FloatParameter fogNear{1};                   // 0..100 metres: no fog closer
  FloatParameter fogFar{100};                  // 0..100 metres: full fog beyond
  FloatParameter fogAltScale{10};              // 0..100 thinning toward the top
  FloatParameter fogThinning{100};             // 0..1000 divides the thinning
  FloatParameter noiseScale{100};              // 0..1000 noise cells across
  FloatParameter noiseStrength{0.05f};         // 0..1

  Fog() {
    Parameters({{"fogDensity", &fogDensity},
                {"fogDistance", &fogDistance},
                {"fogColor", &fogColor},
                {"fogNear", &fogNear},
                {"fogFar", &fogFar},
                {"fogAltScale", &fogAltScale},
                {"fogThinning", &fogThinning},
                {"noiseScale", &noiseScale},
                {"noiseStrength", &noiseStrength}});
  }
  bool IsActive() const override { return true; }
};

}  // namespace diner::PSX
