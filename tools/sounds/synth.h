// Building blocks for our synthesized sounds: seeded noise, filters, envelopes, struck
// resonators (modal synthesis), mixing and seamless loops. Mono float buffers at kRate.
#pragma once

#include <cstdint>
#include <vector>

namespace diner::sounds {

inline constexpr int kRate = 44100;
inline constexpr float kTau = 6.28318530718f;

using Buffer = std::vector<float>;

// Samples in `seconds`.
inline int Samples(float seconds) {
  return static_cast<int>(seconds * kRate);
}
inline float TimeOf(int i) {
  return static_cast<float>(i) / kRate;
}

// A small seeded generator, so every build makes the same files.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float White();                    // uniform in [-1, 1]
  float Uniform(float a, float b);  // uniform in [a, b]

 private:
  uint32_t state_;
};

// The RBJ biquad: low-pass, high-pass and band-pass sections.
class Biquad {
 public:
  static Biquad LowPass(float hz, float q = 0.707f);
  static Biquad HighPass(float hz, float q = 0.707f);
  static Biquad BandPass(float hz, float q);
  float Process(float x);
  void Run(Buffer& b);

 private:
  static Biquad Make(float b0, float b1, float b2, float cosW, float alpha);
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One partial of a struck object: frequency, level and decay time to -60 dB.
struct Mode {
  float hz;
  float level;
  float decay;  // seconds
};

// Adds, from sample `at`, the ringing of struck modes into `out` (grown as needed).
void Strike(Buffer& out, int at, const std::vector<Mode>& modes, float gain = 1);
// Adds a burst of filtered noise with an exponential decay (an impact, a click).
void Burst(Buffer& out, int at, float seconds, float decay, float gain, Biquad filter,
           Noise& noise);
// Adds a sine sweep from `hzFrom` to `hzTo` with an exponential decay.
void Chirp(Buffer& out, int at, float seconds, float hzFrom, float hzTo, float decay, float gain);

// Multiplies by an attack and release ramp (seconds) so no file starts or ends with a click.
void Fade(Buffer& b, float attack, float release);
// Scales the loudest sample to `peak`.
void Normalize(Buffer& b, float peak);
// Makes the first `length` seconds loop seamlessly by folding what follows into the start.
// `b` must hold length + crossfade seconds.
void MakeLoop(Buffer& b, float length, float crossfade);

}  // namespace diner::sounds
