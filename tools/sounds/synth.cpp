/*
 * Generates mono samples and shapes them. Strike, Burst and Chirp add into a buffer that they
 * lengthen when needed, so calls over the same range mix; Fade, Normalize and MakeLoop rework a
 * finished buffer in place. Noise and Biquad carry state from sample to sample, so the order of
 * calls changes the result.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace diner::sounds {

// A xorshift step, then the 32-bit state is scaled to 0..2 and moved down by 1: a state of
// 2147483648 gives 0.
float Noise::White() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Noise::Uniform(float a, float b) {
  return a + (b - a) * (White() * 0.5f + 0.5f);
}

namespace {

struct Coefficients {
  float cosW, alpha;
};
// The upper clamp, 19845 Hz, stays below half the rate, so sin(w) and, for a positive q, alpha
// stay above zero.
Coefficients Prepare(float hz, float q) {
  const float w = kTau * std::clamp(hz, 10.0f, kRate * 0.45f) / kRate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::Make(float b0, float b1, float b2, float cosW, float alpha) {
  const float a0 = 1 + alpha;
  Biquad f;
  f.b0_ = b0 / a0;
  f.b1_ = b1 / a0;
  f.b2_ = b2 / a0;
  f.a1_ = -2 * cosW / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::LowPass(float hz, float q) {
  const auto [c, a] = Prepare(hz, q);
  return Make((1 - c) / 2, 1 - c, (1 - c) / 2, c, a);
}

Biquad Biquad::HighPass(float hz, float q) {
  const auto [c, a] = Prepare(hz, q);
  return Make((1 + c) / 2, -(1 + c), (1 + c) / 2, c, a);
}

Biquad Biquad::BandPass(float hz, float q) {
  const auto [c, a] = Prepare(hz, q);
  return Make(a, 0, -a, c, a);
}

float Biquad::Process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void Biquad::Run(Buffer& b) {
  for (float& s : b)
    s = Process(s);
}

namespace {

void Grow(Buffer& out, size_t size) {
  if (out.size() < size) out.resize(size, 0.0f);
}

// exp(-6.9 t / decay) reaches -60 dB at t = decay.
float DecayAt(float t, float decay) {
  return std::exp(-6.9f * t / std::max(decay, 1e-4f));
}

}  // namespace

void Strike(Buffer& out, int at, const std::vector<Mode>& modes, float gain) {
  float longest = 0;
  for (const Mode& m : modes)
    longest = std::max(longest, m.decay);
  const int n = Samples(longest);
  Grow(out, static_cast<size_t>(at + n));
  for (const Mode& m : modes) {
    // Each mode stops at its own -60 dB point, where about 0.001 of its level is left.
    const int len = std::min(n, Samples(m.decay));
    for (int i = 0; i < len; ++i) {
      const float t = TimeOf(i);
      out[at + i] += gain * m.level * DecayAt(t, m.decay) * std::sin(kTau * m.hz * t);
    }
  }
}

// The filter is a copy, so its history ends with the burst; the noise is a reference and moves on,
// so the next burst differs.
void Burst(Buffer& out, int at, float seconds, float decay, float gain, Biquad filter,
           Noise& noise) {
  const int n = Samples(seconds);
  Grow(out, static_cast<size_t>(at + n));
  for (int i = 0; i < n; ++i)
    out[at + i] += gain * DecayAt(TimeOf(i), decay) * filter.Process(noise.White());
}

void Chirp(Buffer& out, int at, float seconds, float hzFrom, float hzTo, float decay, float gain) {
  const int n = Samples(seconds);
  Grow(out, static_cast<size_t>(at + n));
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    const float f = hzFrom + (hzTo - hzFrom) * static_cast<float>(i) / n;
    // Summing the phase keeps the pitch at f. With sin(kTau * f * t), a sweep from 100 to 200 Hz
    // would end near 300.
    phase += kTau * f / kRate;
    out[at + i] += gain * DecayAt(TimeOf(i), decay) * std::sin(phase);
  }
}

void Fade(Buffer& b, float attack, float release) {
  const int a = std::min(Samples(attack), static_cast<int>(b.size()));
  const int r = std::min(Samples(release), static_cast<int>(b.size()));
  for (int i = 0; i < a; ++i)
    b[i] *= static_cast<float>(i) / a;
  for (int i = 0; i < r; ++i)
    b[b.size() - 1 - i] *= static_cast<float>(i) / r;
}

void Normalize(Buffer& b, float peak) {
  float m = 0;
  for (float s : b)
    m = std::max(m, std::fabs(s));
  // Silence stays as it is, since its peak of 0 cannot be divided by.
  if (m > 0)
    for (float& s : b)
      s *= peak / m;
}

void MakeLoop(Buffer& b, float length, float crossfade) {
  const int n = Samples(length);
  const int f = Samples(crossfade);
  Grow(b, static_cast<size_t>(n + f));
  // Equal-power, so the seam does not dip in loudness.
  for (int i = 0; i < f; ++i) {
    // At i = 0 the weights are 0 and 1, so b[0] becomes b[n], the sample that followed b[n - 1],
    // and the wrap is continuous.
    const float w = static_cast<float>(i) / f * kTau / 4;
    b[i] = b[i] * std::sin(w) + b[n + i] * std::cos(w);
  }
  b.resize(n);
}

}  // namespace diner::sounds
