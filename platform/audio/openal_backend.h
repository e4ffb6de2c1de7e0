// The OpenAL Soft backend: the system's default output device, or a loopback device that
// renders into memory (benchmarks, tests that want real samples). No OpenAL type leaks out.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"

namespace diner {

class OpenAlBackend final : public AudioBackend {
 public:
  // The default output device; null and `error` set when there is none.
  static std::unique_ptr<OpenAlBackend> OpenDevice(std::string& error);
  // A device with no sound card behind it, stereo float at `sampleRate`; null when the
  // library lacks loopback support.
  static std::unique_ptr<OpenAlBackend> OpenLoopback(int sampleRate, std::string& error);
  ~OpenAlBackend() override;

  const char* Name() const override;
  bool Audible() const override { return true; }
  void Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, float offset,
             const VoiceParams& params) override;
  void Update(VoiceId id, const VoiceParams& params) override;
  void SetPaused(VoiceId id, bool paused) override;
  void Stop(VoiceId id) override;
  void EndFrame() override;

  // Loopback only: mixes `frames` stereo frames into `out` (2 × frames floats). False on
  // a real device.
  bool Render(float* out, int frames);

 private:
  struct Impl;
  explicit OpenAlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace diner
