// One audio source on a scene object, played with a small random pitch variation around
// the pitch it was authored with. Many interactables own one and play it directly.
#pragma once

#include "platform/core/component.h"

namespace diner {

class AudioSource;

class AudioObject : public Component {
  DINER_COMPONENT(AudioObject)

 public:
  float randomPitchRange = 0.2f;  // half-width of the random pitch offset; 0 turns it off

  void Start() override;

  // Plays the source from the start at basePitch +- randomPitchRange (range 0 keeps the
  // pitch as it is). Looks the source up first if it is not known yet, so a copy spawned
  // this frame plays at once. Plays nothing when the object has no audio source.
  void PlayAudioOnThisObject();
  // Sets the pitch and plays; does nothing (and does not look up) while the source is unknown.
  void PlayWithPitch(float pitchValue);
  // Does nothing; kept for authored calls.
  void PlayAsAChild() {}

  // The source found on this object, or null.
  AudioSource* Source() const { return audioSource_.Get(); }
  float BasePitch() const { return basePitch_; }

 private:
  void LookUpSource();

  Ref<AudioSource> audioSource_;
  float basePitch_ = 1;
};

}  // namespace diner
