#include "audio/audio_object.h"

#include "platform/audio/audio_source.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(AudioObject) {
  type.Base<Component>()
      .Field("randomPitchRange", &AudioObject::randomPitchRange)
      .State("basePitch", &AudioObject::basePitch_)
      .Operation("PlayAudioOnThisObject", &AudioObject::PlayAudioOnThisObject)
      .Operation("PlayWithPitch", &AudioObject::PlayWithPitch)
      .Operation("PlayAsAChild", &AudioObject::PlayAsAChild);
}

void AudioObject::Start() {
  // A copy played on the frame it was spawned already knows its source; looking again would
  // take the randomised pitch as the base and let repeated plays drift.
  if (!audioSource_) LookUpSource();
}

void AudioObject::LookUpSource() {
  audioSource_ = Owner().GetComponent<AudioSource>();
  if (audioSource_) basePitch_ = audioSource_->pitch;
}

void AudioObject::PlayAudioOnThisObject() {
  if (!audioSource_) LookUpSource();
  AudioSource* source = audioSource_.Get();
  if (!source) return;
  if (randomPitchRange != 0)
    source->pitch = basePitch_ + GetWorld().random.Range(-randomPitchRange, randomPitchRange);
  source->Play();
}

void AudioObject::PlayWithPitch(float pitchValue) {
  AudioSource* source = audioSource_.Get();
  if (!source) return;
  source->pitch = pitchValue;
  source->Play();
}

}  // namespace diner
