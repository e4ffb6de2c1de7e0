// A sound source on a scene object: plays a clip (and any number of one-shots) through a
// group of the mixer, in 2D or at the object's position with distance attenuation.
// The playing state lives here, so it is the same with a device, without one, and in tests.
// Playheads run in real time (a time scale of 0 does not pause sound); a clip ends in the
// first frame after length / pitch seconds of play.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/asset.h"
#include "platform/core/component.h"

namespace diner {

class AudioSystem;

class AudioSource : public Component {
  DINER_COMPONENT(AudioSource)

 public:
  Asset<AudioClip> clip;  // what Play plays ("clip:NAME")
  float volume = 1;       // linear 0..1, before the mixer's levels
  float pitch = 1;        // playback rate up to 10: 2 plays an octave up and twice as fast; 0 holds
  bool loop = false;      // Play repeats the clip until Stop
  bool playOnAwake = false;           // Play when the source becomes active and enabled
  bool mute = false;                  // plays on, silently
  float spatialBlend = 0;             // 0 heard flat (2D), 1 placed at the object (3D)
  float minDistance = 1;              // metres within which a 3D source is at full volume
  float maxDistance = 25;             // metres beyond which it gets no quieter
  std::string outputGroup = "sound";  // the mixer group it feeds ("sound", "uiSounds", ...)

  //---- Playing -----------------------------------------------------------------------------------
  // Plays `clip` from its start (restarting it if it plays). Does nothing without a clip or
  // while the source is inactive or disabled (one warning).
  void Play();
  // Stops the clip and every one-shot; time goes back to 0.
  void Stop();
  // Holds the clip where it is; Play restarts, UnPause goes on.
  void Pause();
  void UnPause();
  // The clip or a one-shot is playing (paused does not count).
  bool IsPlaying() const;
  // Plays `oneShot` once over whatever plays, at volume × volumeScale, with this source's
  // pitch, group and position. It cannot be stopped alone (Stop stops all). Null is ignored.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  void PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1) {
    PlayOneShot(oneShot.ptr, volumeScale);
  }
  // Seconds into the clip that Play started (0 when stopped).
  float Time() const { return main_.time; }

  //---- For authored events -----------------------------------------------------------------------
  void SetVolume(float v) { volume = v; }
  void SetPitch(float p) { pitch = p; }

  void OnEnable() override;
  void OnDisable() override;
  ~AudioSource() override;

 private:
  friend class AudioSystem;

  // One sound being played: the clip or a one-shot.
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float time = 0;         // seconds into the clip
    float volumeScale = 1;  // one-shots only
    bool loop = false;
    VoiceId id = 0;           // the backend's voice; 0 until the system starts it
    bool pausedSent = false;  // the backend was told it is paused
  };

  void StopVoice(Voice& v);
  bool CanPlay();

  AudioSystem* system_ = nullptr;  // set while active and enabled in a world with audio
  int systemSlot_ = -1;            // place in the system's list while registered
  Voice main_;
  bool playing_ = false;
  bool paused_ = false;
  bool warnedInactive_ = false;
  std::vector<Voice> oneShots_;
};

}  // namespace diner
