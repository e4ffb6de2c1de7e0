// A collider shaped by a triangle mesh. Non-convex meshes are for static or kinematic bodies
// only; on a dynamic body the mesh's convex hull is used and a warning is logged once.
#pragma once

#include <utility>

#include "platform/core/asset.h"
#include "platform/core/mesh_data.h"
#include "platform/physics/collider.h"

namespace diner {

class MeshCollider final : public Collider {
  DINER_COMPONENT(MeshCollider)

 public:
  // "mesh:NAME"; a collider without a mesh collides with nothing.
  const Asset<MeshData>& Mesh() const { return mesh; }
  void SetMesh(Asset<MeshData> m) {
    mesh = std::move(m);
    MarkFieldsChanged();
  }
  bool Convex() const { return convex; }  // the convex hull instead of the triangles
  void SetConvex(bool on) { SetField(convex, on); }

  // Every triangle of the mesh (the hull is for the physics only); none without a mesh.
  void AppendTriangles(std::vector<Vector3>& corners) const override;

 private:
  Asset<MeshData> mesh;
  bool convex = false;
};

}  // namespace diner
