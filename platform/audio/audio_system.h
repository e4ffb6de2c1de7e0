// The audio service: owns the mixer and the backend, advances every playing source in real
// time (audio ignores the time scale), ends clips that have run out, and tells the backend
// each frame what plays at which gain, pitch and place.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/core/service.h"

namespace diner {

class AudioListener;
class World;

class AudioSystem final : public Service {
 public:
  AudioSystem(World& world, std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  //---- What the game uses ------------------------------------------------------------------------
  // The game's mixer (also the asset "mixer:Main").
  AudioMixer& Mixer() { return *mixer_; }
  const std::shared_ptr<AudioMixer>& MixerAsset() const { return mixer_; }
  AudioBackend& Backend() { return *backend_; }
  // Swaps the backend; what plays goes on in the new one from where it is.
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  // The gain a source is heard at now: volume, group levels and distance (1 for a
  // one-shot's volumeScale). 0 when muted.
  float HeardGain(const AudioSource& source) const;
  // The listener in use, or null (3D sources are then heard at full distance gain).
  AudioListener* Listener() const;
  int PlayingVoiceCount() const;
  // At most this many voices sound at once: past it the quietest are stolen (of two as quiet,
  // the one that has played longest). Clips that loop are never stolen.
  static constexpr int kMaxVoices = 32;
  // As many voices sounded at the end of the last frame as may: a new quiet one-shot would be
  // stolen at once, so callers that spawn many (drop sounds) may skip it.
  bool Saturated() const { return saturated_; }

  //---- Frame hooks -------------------------------------------------------------------------------
  void OnInputPhase() override;  // advance playheads by the real time of the frame
  void OnEndOfFrame() override;  // send the frame's changes to the backend

  //---- Used by AudioSource -----------------------------------------------------------------------
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void StopVoice(VoiceId id);
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);

 private:
  void Advance(float dt);
  void BoundVoices();
  void Sync();
  VoiceParams ParamsFor(const AudioSource& source, float volumeScale, bool loop) const;
  void SyncVoice(const AudioSource& source, AudioSource::Voice& voice, bool loop);

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::shared_ptr<AudioMixer> mixer_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  VoiceId nextVoice_ = 1;
  bool saturated_ = false;
};

}  // namespace diner
