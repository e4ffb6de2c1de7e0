// Private to platform/nav: the triangles a nav-mesh is baked from.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace diner {

class World;

namespace detail {

struct NavGeometry {
  std::vector<float> vertices;  // x, y, z per vertex
  std::vector<int> triangles;   // three vertex indices each
  std::vector<bool> walkable;   // per triangle: ground (true) or obstacle (false)

  void AddTriangle(Vector3 a, Vector3 b, Vector3 c, bool isWalkable);
  bool Empty() const { return triangles.empty(); }
};

// Every active, non-trigger collider without a body, as triangles in world space.
NavGeometry CollectNavGeometry(const World& world);

}  // namespace detail
}  // namespace diner
