// Writes 16-bit PCM WAV files from float samples in [-1, 1].
#pragma once

#include <string>
#include <vector>

namespace diner::sounds {

// Interleaved samples, clipped to [-1, 1]. False when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int channels,
              int sampleRate);

}  // namespace diner::sounds
