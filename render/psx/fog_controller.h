// Fog controller: copies its authored fog values into the Fog component of a volume profile
// every frame (the colour last). Its colour starts transparent black, the component's white.
#pragma once

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "render/psx/fog.h"

namespace diner::PSX {

class FogController : public Component {
  DINER_COMPONENT(FogController)
 public:
  Asset<VolumeProfile> volumeProfile;  // "volume:Name": the profile written to
  bool isEnabled = true;               // false: the profile keeps whatever it has
  float fogDensity = 1;                // 0..10
  float fogDistance = 10;              // 0..100 metres
  float fogNear = 1;                   // 0..100 metres
  float fogFar = 100;                  // 0..100 metres
  float fogAltScale = 10;              // 0..100
  float fogThinning = 100;             // 0..1000
  float noiseScale = 100;              // 0..1000
  float noiseStrength = 0.05f;         // 0..1
  Color fogColor = Color(0, 0, 0, 0);  // what far geometry fades to

  void Update() override;

 private:
  Fog* fog_ = nullptr;  // the profile's component, found once
};

}  // namespace diner::PSX
