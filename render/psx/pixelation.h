// Pixelation: the parameters of the coarse pixel grid with few colour levels, as a volume
// component that profiles override and the stack blends. Always active; the pass reads it.
#pragma once

#include "platform/render/volume.h"

namespace diner::PSX {

class Pixelation : public VolumeComponent {
 public:
  FloatParameter widthPixelation{512};   // grid cells across the image
  FloatParameter heightPixelation{512};  // grid cells down the image
  FloatParameter colorPrecision{32};     // levels per colour channel

  Pixelation() {
    Parameters({{"widthPixelation", &widthPixelation},
                {"heightPixelation", &heightPixelation},
                {"colorPrecision", &colorPrecision}});
  }
  bool IsActive() const override { return true; }
};

}  // namespace diner::PSX
