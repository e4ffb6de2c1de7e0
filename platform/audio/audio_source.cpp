/*
 * Keeps the playing state of one source and leaves starting the sound to AudioSystem, which gives
 * a backend voice to new entries when it syncs at the end of the frame. Stopping goes to the
 * backend at once, through StopVoice. A source has to be registered to be advanced or heard, which
 * lasts from OnEnable to OnDisable.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(AudioSource) {
  type.Base<Component>()
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("outputGroup", &AudioSource::outputGroup)
      .State("isPlaying", &AudioSource::IsPlaying)
      .State("time", &AudioSource::Time)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause)
      .Operation("UnPause", &AudioSource::UnPause)
      .Operation("SetVolume", &AudioSource::SetVolume)
      .Operation("SetPitch", &AudioSource::SetPitch);
}

AudioSource::~AudioSource() {
  // Covers a source destroyed while still registered; if the system went first, its destructor has
  // already cleared system_.
  if (system_) system_->Unregister(*this);
}

void AudioSource::OnEnable() {
  system_ = GetWorld().GetService<AudioSystem>();
  if (system_) system_->Register(*this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // Stop has to come before system_ is cleared, as StopVoice reaches the backend through it.
  Stop();
  if (system_) system_->Unregister(*this);
  system_ = nullptr;
}

void AudioSource::Play() {
  if (!clip || !CanPlay()) return;
  StopVoice(main_);
  // The fresh Voice has id 0 and time 0, so the next sync starts it from the beginning.
  main_ = Voice{clip.ptr};
  playing_ = true;
  // One flag covers the whole source, so Play also releases one-shots that Pause was holding.
  paused_ = false;
}

void AudioSource::Stop() {
  StopVoice(main_);
  main_.time = 0;
  for (Voice& v : oneShots_)
    StopVoice(v);
  oneShots_.clear();
  playing_ = false;
  paused_ = false;
}

void AudioSource::Pause() {
  // With nothing playing the flag stays clear; otherwise it would hold back a later one-shot,
  // since PlayOneShot does not reset it.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
}

bool AudioSource::IsPlaying() const {
  return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !CanPlay()) return;
  Voice v{oneShot};
  v.volumeScale = volumeScale;
  oneShots_.push_back(std::move(v));
}

bool AudioSource::CanPlay() {
  if (IsActiveAndEnabled()) return true;
  if (!warnedInactive_)
    GetWorld().log.Warning("AudioSource on " + Owner().Path() + ": cannot play while inactive",
                           this);
  warnedInactive_ = true;
  return false;
}

void AudioSource::StopVoice(Voice& v) {
  if (v.id && system_) system_->StopVoice(v.id);
  v.id = 0;
  v.pausedSent = false;
}

}  // namespace diner
