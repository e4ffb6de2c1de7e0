/*
 * Decides which mesh a renderer shows and keeps its blend shape weights. A mesh given to SetMesh
 * comes first, then the mesh asset, then the primitive; when morphScales is filled, the asset is
 * copied and the shapes are added to the copy. Built meshes are cached with the inputs they came
 * from and rebuilt on demand when those differ. Version counters record new meshes and weight
 * changes made through the setters.
 */
#include "platform/render/mesh_renderer.h"

#include <string>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(MeshRenderer) {
  type.Base<Renderer>()
      .Field("mesh", &MeshRenderer::mesh)
      .Field("primitive", &MeshRenderer::primitive)
      .Field("size", &MeshRenderer::size)
      .Field("segments", &MeshRenderer::segments)
      .Field("morphScales", &MeshRenderer::morphScales)
      .Field("morphOffsets", &MeshRenderer::morphOffsets)
      .Field("morphPivot", &MeshRenderer::morphPivot)
      .Field("blendShapeWeights", &MeshRenderer::blendShapeWeights);
}

DINER_REGISTER(SkinnedMeshRenderer) {
  type.Base<MeshRenderer>();
}

void MeshRenderer::Awake() {
  EnsureMesh();
  // Fits the authored weights to the mesh: missing ones become 0, extra ones are dropped.
  blendShapeWeights.resize(static_cast<size_t>(BlendShapeCount()), 0.0f);
  for (float& w : blendShapeWeights)
    w = Clamp(w, 0, 100);
}

MeshRenderer::BuiltFrom MeshRenderer::Current() const {
  return {mesh.Get(), primitive, size, segments, morphScales, morphOffsets, morphPivot};
}

void MeshRenderer::EnsureMesh() const {
  // An authored mesh asset wins over the primitive; either takes the authored blend shapes.
  if (set_ || (mesh && morphScales.empty()) || (!mesh && primitive == PrimitiveShape::None)) return;
  BuiltFrom now = Current();
  // Comparing inputs here lets fields change at any time: the next Mesh call rebuilds, and
  // unchanged inputs cost only the comparison.
  if (built_ && now == builtFrom_) return;
  // Works on a copy, so the added shapes never reach the shared asset.
  auto m = mesh ? std::make_shared<MeshData>(*mesh.Get())
                : std::make_shared<MeshData>(BuildPrimitive(primitive, size, segments));
  // Offsets may be fewer than scales: with two scales and one offset, "morph1" gets a default
  // Vector3.
  for (size_t i = 0; i < morphScales.size(); ++i)
    AddScaleBlendShape(*m, "morph" + std::to_string(i), morphScales[i], morphPivot,
                       i < morphOffsets.size() ? morphOffsets[i] : Vector3());
  built_ = std::move(m);
  builtFrom_ = std::move(now);
  ++meshVersion_;
}

const MeshData* MeshRenderer::Mesh() const {
  if (set_) return set_.get();
  if (mesh && morphScales.empty()) return mesh.Get();
  EnsureMesh();
  // built_ may still hold an earlier mesh after both sources are cleared, hence the test before
  // returning it.
  return !mesh && primitive == PrimitiveShape::None ? nullptr : built_.get();
}

void MeshRenderer::SetMesh(std::shared_ptr<const MeshData> newMesh) {
  // Must come before the weights are reset, as BlendShapeCount reads the mesh now in use. Null
  // hands over to the asset or primitive again.
  set_ = std::move(newMesh);
  ++meshVersion_;
  blendShapeWeights.assign(static_cast<size_t>(BlendShapeCount()), 0.0f);
  ++weightsVersion_;
}

int MeshRenderer::BlendShapeCount() const {
  const MeshData* m = Mesh();
  return m ? static_cast<int>(m->blendShapes.size()) : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= BlendShapeCount()) {
    GetWorld().log.Warning(
        "MeshRenderer on " + Owner().Path() + ": no blend shape " + std::to_string(index), this);
    return;
  }
  // The shape count can grow after Awake when fields change, so the list is extended before
  // indexing.
  if (blendShapeWeights.size() < static_cast<size_t>(BlendShapeCount()))
    blendShapeWeights.resize(static_cast<size_t>(BlendShapeCount()), 0.0f);
  blendShapeWeights[index] = Clamp(weight, 0, 100);
  ++weightsVersion_;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
  // Checks both sizes, since the list can be shorter or longer than the current mesh's shapes.
  if (index < 0 || index >= static_cast<int>(blendShapeWeights.size()) ||
      index >= BlendShapeCount())
    return 0;
  return blendShapeWeights[index];
}

bool MeshRenderer::LocalBounds(Vector3& min, Vector3& max) const {
  const MeshData* m = Mesh();
  // On false, min and max are left untouched.
  if (!m || m->positions.empty()) return false;
  m->Bounds(min, max);
  return true;
}

}  // namespace diner
