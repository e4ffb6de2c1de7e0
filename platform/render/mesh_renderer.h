// MeshRenderer: draws a mesh (a "mesh:" asset, a .glb model or one of its parts, or a primitive
// described in data) with its materials, and carries the blend-shape weights (0 to 100) of that
// mesh.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/mesh_data.h"
#include "platform/render/primitive_mesh.h"
#include "platform/render/renderer.h"

namespace diner {

class MeshRenderer : public Renderer {
  DINER_COMPONENT(MeshRenderer)
 public:
  MeshRenderer() : Renderer(RendererKind::Mesh) {}
  Asset<MeshData> mesh;  // "mesh:NAME" or "mesh:NAME#PART"; else the primitive
  PrimitiveShape primitive = PrimitiveShape::Box;  // procedural shape, sized by `size`
  Vector3 size = Vector3::One();                   // metres, see PrimitiveShape
  int segments = 12;                               // roundness of spheres, cylinders, capsules
  // Blend shapes added to the mesh or primitive: at weight 100 the vertices are scaled about
  // morphPivot (local, metres) to morphScales[i] and moved by morphOffsets[i].
  std::vector<Vector3> morphScales;
  std::vector<Vector3> morphOffsets;  // empty or one per morph
  Vector3 morphPivot;
  std::vector<float> blendShapeWeights;  // initial weights, 0..100, one per blend shape

  void Awake() override;

  //---- Mesh --------------------------------------------------------------------------------------
  // The mesh drawn: the asset or the built primitive; null when there is none.
  const MeshData* Mesh() const;
  // Replaces the mesh with one made in code (weights reset to 0).
  void SetMesh(std::shared_ptr<const MeshData> mesh);
  // Bumped whenever the mesh changes (not the weights).
  uint64_t MeshVersion() const { return meshVersion_; }

  //---- Blend shapes ------------------------------------------------------------------------------
  int BlendShapeCount() const;
  // Sets a weight, clamped to 0..100; an index out of range is logged and ignored.
  void SetBlendShapeWeight(int index, float weight);
  // The weight, or 0 for an index out of range.
  float GetBlendShapeWeight(int index) const;
  // Bumped by every weight change.
  uint64_t WeightsVersion() const { return weightsVersion_; }

 protected:
  bool LocalBounds(Vector3& min, Vector3& max) const override;

 private:
  void EnsureMesh() const;

  // What the primitive was built from, so edits to the fields rebuild it.
  struct BuiltFrom {
    const MeshData* asset = nullptr;
    PrimitiveShape primitive = PrimitiveShape::None;
    Vector3 size;
    int segments = 0;
    std::vector<Vector3> morphScales, morphOffsets;
    Vector3 morphPivot;
    bool operator==(const BuiltFrom&) const = default;
  };
  BuiltFrom Current() const;

  mutable std::shared_ptr<const MeshData> built_;  // the built primitive or morphed asset
  mutable BuiltFrom builtFrom_;
  std::shared_ptr<const MeshData> set_;  // from SetMesh; wins over everything
  mutable uint64_t meshVersion_ = 1;
  uint64_t weightsVersion_ = 1;
};

// The same renderer under the name scenes use for meshes that carry blend shapes.
class SkinnedMeshRenderer : public MeshRenderer {
  DINER_COMPONENT(SkinnedMeshRenderer)
};

}  // namespace diner
