// Seeded random numbers: one generator per world, reproducible with --seed.
#pragma once

#include <cstdint>
#include <random>

namespace diner {

class Random {
 public:
  explicit Random(uint64_t seed = 12345) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }

  // An integer in [a, b); a when the range is empty.
  int Range(int a, int b) {
    if (b <= a) return a;
    return a + static_cast<int>(engine_() % static_cast<uint32_t>(b - a));
  }
  // A float in [a, b], both ends included.
  float Range(float a, float b) { return a + (b - a) * Value(); }
  // A float in [0, 1], both ends included.
  float Value() { return static_cast<float>(engine_()) / 4294967295.0f; }

 private:
  std::mt19937 engine_;
};

}  // namespace diner
