// What the three effect controllers share: find the effect's component in the authored
// profile once, and hand it over every frame while the controller is switched on.
#pragma once

#include "platform/core/asset.h"
#include "platform/render/volume.h"

namespace diner::PSX {

// The profile's component of type T, cached in `cache`; null while switched off, without a
// profile, or when the profile has no such component (then nothing is touched).
template <class T>
T* ControlledComponent(bool isEnabled, const Asset<VolumeProfile>& volumeProfile, T*& cache) {
  if (!isEnabled || !volumeProfile) return nullptr;
  if (!cache) cache = volumeProfile->Get<T>();
  return cache;
}

}  // namespace diner::PSX
