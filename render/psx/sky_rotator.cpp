/*
 * Writes the stored angle to the sky material and then advances it, so a frame draws the angle
 * reached by the one before.
 */
#include "render/psx/sky_rotator.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner::PSX {

DINER_REGISTER(SkyRotator) {
  type.Base<Component>()
      .Field("skyMat", &SkyRotator::skyMat)
      .State("currentRotation", &SkyRotator::currentRotation_);
}

void SkyRotator::Update() {
  static const int rotationId = Shader::PropertyToID("_Rotation");
  if (Material* m = skyMat.Get()) m->SetFloat(rotationId, currentRotation_);
  currentRotation_ += kDegreesPerSecond * GetWorld().time.deltaTime;
  // From 359.98 a 16 ms frame adds 0.064, and the resulting 360.044 becomes 0.
  if (currentRotation_ >= 360) currentRotation_ = 0;
}

}  // namespace diner::PSX
