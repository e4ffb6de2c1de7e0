// Dithering: the parameters of the ordered dither, as a volume component that profiles
// override and the stack blends. Always active; the pass reads it.
#pragma once

#include "platform/render/volume.h"

namespace diner::PSX {

class Dithering : public VolumeComponent {
 public:
  IntParameter patternIndex{0};         // which dither pattern the shader uses
  FloatParameter ditherThreshold{512};  // colour levels per channel the image is cut to
  FloatParameter ditherStrength{1};     // 0 plain banding .. 1 the full pattern
  FloatParameter ditherScale{2};        // screen pixels per pattern cell

  Dithering() {
    Parameters({{"patternIndex", &patternIndex},
                {"ditherThreshold", &ditherThreshold},
                {"ditherStrength", &ditherStrength},
                {"ditherScale", &ditherScale}});
  }
  bool IsActive() const override { return true; }
};

}  // namespace diner::PSX
