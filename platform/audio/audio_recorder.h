// A backend for tests: remembers every voice started and stopped, with the gain and pitch
// it was last given, so a test can check what played and how loud.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace diner {

class AudioRecorder final : public AudioBackend {
 public:
  struct Voice {
    VoiceId id = 0;
    std::string clip;  // the clip's name
    float offset = 0;  // where it started, seconds
    VoiceParams params;
    bool paused = false;
    bool playing = true;  // false once stopped
  };

  const char* Name() const override { return "recorder"; }
  bool Audible() const override { return false; }
  void Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, float offset,
             const VoiceParams& params) override;
  void Update(VoiceId id, const VoiceParams& params) override;
  void SetPaused(VoiceId id, bool paused) override;
  void Stop(VoiceId id) override;

  //---- What tests read ---------------------------------------------------------------------------
  // Every voice ever started, in start order, stopped ones included.
  const std::vector<Voice>& Voices() const { return voices_; }
  // The voices playing now (started, not stopped).
  std::vector<const Voice*> Playing() const;
  // The latest voice started with the clip named `clip`, or null.
  const Voice* Last(std::string_view clip) const;
  // How many voices of `clip` were started.
  int StartCount(std::string_view clip) const;
  void Clear() { voices_.clear(); }

 private:
  Voice* Find(VoiceId id);
  std::vector<Voice> voices_;
};

}  // namespace diner
