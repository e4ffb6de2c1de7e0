// Sound clips: PCM samples in memory, mono or stereo, loaded from the WAV files that
// tools/sounds makes at build time ("clip:sizzle" is generated/sounds/sizzle.wav).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace diner {

struct AudioClip {
  static constexpr const char* kAssetPrefix = "clip";

  std::string name;              // without the prefix
  int channels = 1;              // 1 mono, 2 stereo
  int sampleRate = 44100;        // frames per second
  std::vector<int16_t> samples;  // interleaved, channels per frame
  // A clip read from a WAV file holds no samples until it is first played (ReadSamples), and
  // lets them go once the sound device holds its own copy: most clips of a night never play,
  // and none does on a machine without sound. Empty for a clip made in memory.
  std::string path;
  int fileFrames = 0;  // the file's length while its samples are not read

  int Frames() const {
    if (channels <= 0) return 0;
    return samples.empty() ? fileFrames : static_cast<int>(samples.size()) / channels;
  }
  // True when the samples are here, reading them from `path` first when they are not.
  bool ReadSamples(std::string& error);
  // Forgets the samples of a clip that can read them again.
  void DropSamples();
  // Length in seconds at pitch 1.
  float Length() const {
    return sampleRate > 0 ? static_cast<float>(Frames()) / static_cast<float>(sampleRate) : 0.0f;
  }
};

//---- WAV files -----------------------------------------------------------------------------------

// Parses a RIFF/WAVE file held in memory: PCM, 8 or 16 bits, 1 or 2 channels. Returns null
// and fills `error` for anything else (truncated, compressed, wrong header); never throws.
std::shared_ptr<AudioClip> ParseWav(std::string_view bytes, std::string name, std::string& error);
// Reads and checks a file; null with `error` when it cannot be read or parsed. The clip keeps
// the file's place and length, not its samples (AudioClip::ReadSamples).
std::shared_ptr<AudioClip> LoadWavFile(const std::string& path, std::string name,
                                       std::string& error);

}  // namespace diner
