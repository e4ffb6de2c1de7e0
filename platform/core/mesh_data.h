// Triangle mesh data shared by the renderer (drawing, blend shapes) and physics (mesh
// colliders). Meshes are named assets ("mesh:Bun"), built from primitives in code or data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace diner {

struct BlendShape {
  std::string name;
  std::vector<Vector3> deltaPositions;  // one per vertex, at weight 100
  std::vector<Vector3> deltaNormals;    // empty or one per vertex
};

struct MeshData {
  static constexpr const char* kAssetPrefix = "mesh";

  std::vector<Vector3> positions;
  std::vector<Vector3> normals;   // empty or one per vertex
  std::vector<Vector2> uvs;       // empty or one per vertex
  std::vector<Color> colors;      // empty or one per vertex
  std::vector<uint32_t> indices;  // triangles, clockwise seen from the front (left-handed)
  std::vector<BlendShape> blendShapes;

  // Axis-aligned bounds of the positions; zero-size at the origin when empty.
  void Bounds(Vector3& min, Vector3& max) const {
    if (positions.empty()) {
      min = max = Vector3();
      return;
    }
    min = max = positions[0];
    for (const Vector3& p : positions) {
      min = Min(min, p);
      max = Max(max, p);
    }
  }
};

}  // namespace diner
