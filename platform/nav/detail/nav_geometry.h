// Private to platform/nav: the triangles a nav-mesh is baked from.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace diner {

class GameObject;
class World;

namespace detail {

// Farther than this from the origin a float no longer resolves a nav cell, and Recast's
// rasteriser overruns its buffers; nothing of a level lies out there.
constexpr float kMaxNavCoordinate = 10000;

struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices each
  std::vector<bool> walkable;   // per triangle: ground (true) or obstacle (false)
  // The first object whose collider reaches past kMaxNavCoordinate or is not finite; its
  // triangles are left out.
  const GameObject* outside = nullptr;

  void AddTriangle(Vector3 a, Vector3 b, Vector3 c, bool isWalkable);
  bool Empty() const { return triangles.empty(); }
};

// Every active, non-trigger collider without a body, as triangles in world space.
NavGeometry CollectNavGeometry(const World& world);

}  // namespace detail
}  // namespace diner
