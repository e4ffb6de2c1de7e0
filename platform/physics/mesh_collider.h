// A collider shaped by a triangle mesh. Non-convex meshes are for static or kinematic bodies
// only; on a dynamic body the mesh's convex hull is used and a warning is logged once.
#pragma once

#include "platform/core/asset.h"
#include "platform/core/mesh_data.h"
#include "platform/physics/collider.h"

namespace diner {

class MeshCollider final : public Collider {
  DINER_COMPONENT(MeshCollider)

 public:
  Asset<MeshData> mesh;  // "mesh:NAME"; a collider without a mesh collides with nothing
  bool convex = false;   // the convex hull instead of the triangles; switchable any time
};

}  // namespace diner
