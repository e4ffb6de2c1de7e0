// Procedural meshes built from primitives sized in metres. Every primitive is centred on the
// origin except the plane and quad, which lie at the origin's height.
#pragma once

#include "platform/core/enum_names.h"
#include "platform/core/mesh_data.h"

namespace diner {

enum class PrimitiveShape {
  None,      // use the mesh asset
  Box,       // size: full extents x, y, z
  Sphere,    // size: diameters along x, y, z (an ellipsoid when they differ)
  Cylinder,  // size.x, size.z: diameters, size.y: height; along Y
  Capsule,   // size.x: diameter, size.y: full height (at least the diameter); along Y
  Plane,     // size.x by size.z on the XZ plane, facing +Y
  Quad,      // size.x by size.y on the XY plane, facing -Z (toward a camera looking at +Z)
};
DINER_ENUM_NAMES(PrimitiveShape, "None", "Box", "Sphere", "Cylinder", "Capsule", "Plane", "Quad");

// The mesh of a primitive with flat normals for boxes and smooth normals for round shapes;
// `segments` (clamped to 3..64) sets the roundness, and the grid of planes and quads so that
// per-vertex light falls across them. Costs O(segments^2) for spheres, planes and quads.
MeshData BuildPrimitive(PrimitiveShape shape, Vector3 size, int segments = 12);

// Adds a blend shape that scales vertices about `pivot` to `scale` and moves them by
// `offset` at weight 100 (a bun that swells, a slice that melts, a liquid that fills).
void AddScaleBlendShape(MeshData& mesh, std::string name, Vector3 scale, Vector3 pivot,
                        Vector3 offset = Vector3());

}  // namespace diner
