// Dithering controller: copies its authored pattern, threshold, strength and scale into the
// Dithering component of a volume profile every frame.
#pragma once

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "render/psx/dithering.h"

namespace diner::PSX {

class DitheringController : public Component {
  DINER_COMPONENT(DitheringController)
 public:
  Asset<VolumeProfile> volumeProfile;  // "volume:Name": the profile written to
  bool isEnabled = true;               // false: the profile keeps whatever it has
  int patternIndex = 0;                // the shader's dither pattern
  float ditherThreshold = 1;           // colour levels per channel
  float ditherStrength = 1;            // 0..1 of the pattern
  float ditherScale = 2;               // screen pixels per pattern cell

  void Update() override;

 private:
  Dithering* dithering_ = nullptr;  // the profile's component, found once
};

}  // namespace diner::PSX
