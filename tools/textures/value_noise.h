// Seeded value noise for painted textures: the same pixels on every build.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace diner::tools {

// Hash-based value noise: deterministic, tiling over `period` cells.
inline float Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

inline float Noise(float x, float y, int period, int seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  auto at = [&](int i, int j) {
    return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
  };
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

// A few octaves of noise in [0, 1] over a tile of `size` pixels.
inline float Fractal(int x, int y, int size, int cells, int seed) {
  float sum = 0, weight = 0, amp = 1;
  for (int o = 0; o < 3; ++o) {
    const int period = cells << o;
    sum += amp * Noise(static_cast<float>(x) * period / size, static_cast<float>(y) * period / size,
                       period, seed + o);
    weight += amp;
    amp *= 0.5f;
  }
  return sum / weight;
}

// Few colour levels: the look of old consoles.
inline float Quantise(float v, int levels = 8) {
  return std::round(std::clamp(v, 0.0f, 1.0f) * (levels - 1)) / (levels - 1);
}

}  // namespace diner::tools
