/*
 * Reads WAV files into clips in two stages. LoadWavFile checks the whole file but keeps just its
 * format, frame count and path; ReadSamples later parses the same file again to fill the samples,
 * and DropSamples returns the clip to the first state. ParseWav decodes at once and sets no path,
 * so its clip can neither drop nor reread its samples. All of these share ReadWavBytes, so a file
 * is held to the same checks at either stage.
 */
#include "platform/audio/audio_clip.h"

#include <cstring>

#include "platform/data/json_value.h"

namespace diner {

namespace {

uint32_t ReadU32(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  // The top byte is widened first, since shifting a promoted int by 24 could reach the sign bit.
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
uint16_t ReadU16(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

// Checks the file and reads its format; the samples too with `decode`, else only their count.
std::shared_ptr<AudioClip> ReadWavBytes(std::string_view bytes, std::string name, bool decode,
                                        std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "not a RIFF/WAVE file";
    return nullptr;
  }
  int channels = 0, bits = 0;
  uint32_t rate = 0;
  std::string_view data;
  bool haveFormat = false, haveData = false;
  size_t pos = 12;
  // Chunks may come in any order and unknown ones are skipped; fewer than 8 trailing bytes cannot
  // hold a chunk header and end the walk.
  while (pos + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(pos, 4);
    const uint32_t size = ReadU32(bytes.data() + pos + 4);
    const size_t body = pos + 8;
    // Compared by subtraction so a huge size cannot overflow a sum; the loop condition guarantees
    // body is within the file.
    if (size > bytes.size() - body) {
      error = "chunk \"" + std::string(id) + "\" runs past the end of the file";
      return nullptr;
    }
    if (id == "fmt ") {
      if (size < 16) {
        error = "format chunk too short";
        return nullptr;
      }
      const uint16_t format = ReadU16(bytes.data() + body);
      channels = ReadU16(bytes.data() + body + 2);
      rate = ReadU32(bytes.data() + body + 4);
      bits = ReadU16(bytes.data() + body + 14);
      if (format != 1) {
        error = "not PCM (format " + std::to_string(format) + ")";
        return nullptr;
      }
      haveFormat = true;
    } else if (id == "data") {
      data = bytes.substr(body, size);
      haveData = true;
    }
    // A 5-byte chunk advances by 6.
    pos = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!haveFormat || !haveData) {
    error = haveFormat ? "no data chunk" : "no format chunk";
    return nullptr;
  }
  if (channels < 1 || channels > 2) {
    error = std::to_string(channels) + " channels (1 or 2 supported)";
    return nullptr;
  }
  if (bits != 8 && bits != 16) {
    error = std::to_string(bits) + "-bit samples (8 or 16 supported)";
    return nullptr;
  }
  if (rate < 1000 || rate > 192000) {
    error = "sample rate " + std::to_string(rate) + " out of range";
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->channels = channels;
  clip->sampleRate = static_cast<int>(rate);
  const size_t bytesPerFrame = static_cast<size_t>(channels) * (bits / 8);
  // Division drops a partial last frame: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2
  // frames.
  const size_t frames = data.size() / bytesPerFrame;
  if (!decode) {
    clip->fileFrames = static_cast<int>(frames);
    return clip;
  }
  clip->samples.resize(frames * channels);
  if (bits == 16) {
    for (size_t i = 0; i < clip->samples.size(); ++i)
      clip->samples[i] = static_cast<int16_t>(ReadU16(data.data() + 2 * i));
  } else {
    // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    for (size_t i = 0; i < clip->samples.size(); ++i)
      clip->samples[i] = static_cast<int16_t>((static_cast<unsigned char>(data[i]) - 128) << 8);
  }
  return clip;
}

std::shared_ptr<AudioClip> ReadWavFile(const std::string& path, std::string name, bool decode,
                                       std::string& error) {
  std::string bytes;
  if (!ReadTextFile(path, bytes, error)) {
    error = "cannot open " + path + " (" + error + ")";
    return nullptr;
  }
  auto clip = ReadWavBytes(bytes, std::move(name), decode, error);
  if (!clip) error = path + ": " + error;
  return clip;
}

}  // namespace

std::shared_ptr<AudioClip> ParseWav(std::string_view bytes, std::string name, std::string& error) {
  return ReadWavBytes(bytes, std::move(name), true, error);
}

std::shared_ptr<AudioClip> LoadWavFile(const std::string& path, std::string name,
                                       std::string& error) {
  auto clip = ReadWavFile(path, std::move(name), false, error);
  // The path is what later lets ReadSamples and DropSamples work on this clip.
  if (clip) clip->path = path;
  return clip;
}

bool AudioClip::ReadSamples(std::string& error) {
  if (!samples.empty()) return true;
  if (path.empty()) {
    error = "clip:" + name + " has no samples";
    return false;
  }
  const auto read = ReadWavFile(path, name, true, error);
  if (!read) return false;
  // The format is taken again with the samples, so the two agree even if the file changed since it
  // was loaded.
  channels = read->channels;
  sampleRate = read->sampleRate;
  samples = std::move(read->samples);
  return !samples.empty();
}

void AudioClip::DropSamples() {
  if (path.empty()) return;
  // Must come before the samples go, because Frames() counts them while they are present. On a
  // clip already dropped it just keeps fileFrames.
  fileFrames = Frames();
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<int16_t>().swap(samples);
}

}  // namespace diner
