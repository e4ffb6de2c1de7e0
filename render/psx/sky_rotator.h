// Sky rotator: turns the sky slowly, 4 degrees per second of game time (once every 90 s),
// by setting "_Rotation" on the shared sky material. Stands still while the game is paused.
#pragma once

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/render/material.h"

namespace diner::PSX {

class SkyRotator : public Component {
  DINER_COMPONENT(SkyRotator)
 public:
  static constexpr float kDegreesPerSecond = 4;

  Asset<Material> skyMat;  // "material:Sky", the material the scene's Sky draws with

  void Update() override;
  float CurrentRotation() const { return currentRotation_; }

 private:
  float currentRotation_ = 0;  // degrees; back to 0 (not the remainder) at 360
};

}  // namespace diner::PSX
