// Scales one audio source's volume every frame by the player's distance from a point:
// minVolume at the point, rising linearly to maxVolume at divideValue metres and beyond.
#pragma once

#include "platform/core/component.h"

namespace diner {

class AudioSource;

class AudioSourceController : public Component {
  DINER_COMPONENT(AudioSourceController)

 public:
  Ref<GameObject> soundSourcePosition;  // the point the player's distance is measured from
  float divideValue = 2;                // metres at which the volume reaches maxVolume
  float maxVolume = 1;                  // volume at divideValue metres or more
  float minVolume = 0.2f;               // volume at distance 0
  float distance = 0;                   // read-out: the player's distance this frame, metres

  void Start() override;
  // One distance and one volume write; nothing while the source or a point is missing.
  void Update() override;

 private:
  Ref<AudioSource> audioSource_;
  float distanceRatio_ = 0;
};

}  // namespace diner
