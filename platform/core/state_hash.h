// The state hash: one 64-bit value for everything the simulation holds, so two runs that
// should be the same (a recording and its replay) can be compared frame for frame. It walks
// every object depth first in sibling order (no pointer, no unordered container is read):
// each object's name, place among its siblings and active flag; for active objects also the
// layer, the local transform by bits, and each component's type, enabled flag and every
// registered field kept in a member (authored fields and member state) through the
// registry. State read through a getter is left out: a getter may do work (a rigid body's
// velocity flushes pending physics changes), and hashing must not change what it measures.
// A walk costs about as much as reading every registered field once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace diner {

class GameObject;
class World;

// One object's share of the hash, kept at checkpoints to name what differs.
struct ObjectStateHash {
  uint64_t path = 0;                 // its place: the parent's path, its name and sibling index
  uint32_t transform = 0;            // active flag, layer and local transform
  std::vector<uint32_t> components;  // each component's type, enabled flag and fields, in order
  bool operator==(const ObjectStateHash&) const = default;
};

class StateHash {
 public:
  // The whole world in one value.
  static uint64_t Of(const World& world);
  // Every object's share, in walk order; Combine() of it equals Of().
  static std::vector<ObjectStateHash> PerObject(const World& world);
  static uint64_t Combine(const std::vector<ObjectStateHash>& objects);
  // What differs between `recorded` and the world as it is now, one line per object
  // ("/Room/Probe: transform, CoreProbe"), at most `limit` lines.
  static std::vector<std::string> Differences(const World& world,
                                              const std::vector<ObjectStateHash>& recorded,
                                              size_t limit);
};

}  // namespace diner
