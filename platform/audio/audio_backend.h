// What plays the sound waves: the OpenAL device, a silent stand-in, or the recorder of
// tests. The audio system tells it which voices play, at which gain, pitch and place.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace diner {

using VoiceId = uint64_t;  // 0 is never a voice

// Everything the backend needs to render one voice, already mixed down to numbers.
struct VoiceParams {
  float gain = 1;   // final linear gain: volume, group levels and distance applied
  float pitch = 1;  // playback rate, > 0
  bool loop = false;
  bool spatial = false;  // pan by `position`; the distance is already in `gain`
  Vector3 position;      // in the listener's space (+Z ahead, +X right), metres
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual const char* Name() const = 0;
  // True when sound really comes out (a device or a loopback renderer).
  virtual bool Audible() const = 0;
  // False when the backend takes no voices at all: the audio system then works out no voice's
  // gain or place for it (playheads still run, so another backend can take over mid-clip).
  virtual bool TakesVoices() const { return true; }
  // Starts `clip` `offset` seconds in. The clip stays alive while the voice plays.
  virtual void Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, float offset,
                     const VoiceParams& params) = 0;
  // New gain, pitch or place of a started voice; unknown ids are ignored.
  virtual void Update(VoiceId id, const VoiceParams& params) = 0;
  virtual void SetPaused(VoiceId id, bool paused) = 0;
  virtual void Stop(VoiceId id) = 0;
  // Called once a frame after every change of that frame.
  virtual void EndFrame() {}
};

// Plays nothing: headless runs, and the game on a machine without a sound device.
class SilentBackend final : public AudioBackend {
 public:
  const char* Name() const override { return "silent"; }
  bool Audible() const override { return false; }
  bool TakesVoices() const override { return false; }
  void Start(VoiceId, const std::shared_ptr<AudioClip>&, float, const VoiceParams&) override {}
  void Update(VoiceId, const VoiceParams&) override {}
  void SetPaused(VoiceId, bool) override {}
  void Stop(VoiceId) override {}
};

}  // namespace diner
