// Pixelation controller: copies its authored grid and colour precision into the Pixelation
// component of a volume profile every frame, so the look can be tuned on a scene object.
#pragma once

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "render/psx/pixelation.h"

namespace diner::PSX {

class PixelationController : public Component {
  DINER_COMPONENT(PixelationController)
 public:
  Asset<VolumeProfile> volumeProfile;  // "volume:Name": the profile written to
  bool isEnabled = true;               // false: the profile keeps whatever it has
  float widthPixelation = 512;         // grid cells across
  float heightPixelation = 256;        // grid cells down
  float colorPrecision = 16;           // levels per colour channel

  void Update() override;

 private:
  Pixelation* pixelation_ = nullptr;  // the profile's component, found once
};

}  // namespace diner::PSX
