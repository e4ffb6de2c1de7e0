// Layer masks: one bit per layer (0..31). Queries, cameras and the layer collision matrix
// use them; scene files write them as lists of layer names (see layer_names.h).
#pragma once

#include <cstdint>
#include <initializer_list>

namespace diner {

struct LayerMask {
  uint32_t bits = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t b) : bits(b) {}  // NOLINT: a raw mask reads as a mask

  // The mask of the listed layers, e.g. LayerMask::Of({6, 8}); layers outside 0..31 are ignored.
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    uint32_t b = 0;
    for (int l : layers)
      if (l >= 0 && l < 32) b |= 1u << l;
    return LayerMask(b);
  }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0;
  }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(bits | o.bits); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(bits & o.bits); }
  constexpr LayerMask operator~() const { return LayerMask(~bits); }
  constexpr bool operator==(const LayerMask&) const = default;
};

// The two layers the engine itself gives meaning to; the game names its own.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;  // skipped by queries with the default mask

inline constexpr LayerMask kAllLayers{0xffffffffu};
// Every layer but "ignore raycast": what queries use when no mask is given.
inline constexpr LayerMask kDefaultRaycastLayers{~(1u << kIgnoreRaycastLayer)};

}  // namespace diner
