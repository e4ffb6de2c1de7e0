/*
 * Sets an audio source's volume from the player's distance to a point. Start caches the source,
 * and Update measures and writes anew each time.
 */
#include "audio/audio_source_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/core/type_builder.h"
#include "player/player_controller.h"

namespace diner {

DINER_REGISTER(AudioSourceController) {
  type.Base<Component>()
      .Field("soundSourcePosition", &AudioSourceController::soundSourcePosition)
      .Field("divideValue", &AudioSourceController::divideValue)
      .Field("maxVolume", &AudioSourceController::maxVolume)
      .Field("minVolume", &AudioSourceController::minVolume)
      .Field("distance", &AudioSourceController::distance)
      .Required({"soundSourcePosition"})
      .State("distanceRatio", &AudioSourceController::distanceRatio_);
}

void AudioSourceController::Start() {
  audioSource_ = Owner().GetComponent<AudioSource>();
}

void AudioSourceController::Update() {
  AudioSource* source = audioSource_.Get();
  const PlayerController* player = PlayerController::instance.Get();
  // With anything missing, the volume and both read-outs keep their last values.
  if (!source || !player || !soundSourcePosition) return;
  distance = Distance(player->Owner().Position(), soundSourcePosition->Position());
  // A divideValue of 0 would divide by zero: treat it as "full volume at any distance".
  distanceRatio_ = divideValue > 0 ? distance / divideValue : 1.0f;
  // Only the volume is clamped. With the default settings, 1 metre gives ratio 0.5 and volume 0.6;
  // 3 metres gives ratio 1.5 but volume 1.
  source->volume = minVolume + (maxVolume - minVolume) * Clamp01(distanceRatio_);
}

}  // namespace diner
