// Model files (.glb): whatever reads holds only triangles whose indices reach its vertices,
// and whatever is refused says why, naming the file.
#include "platform/render/gltf_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto model = diner::ReadGlb(data, size, "fuzz.glb", error);
  if (!model) {
    if (error.rfind("fuzz.glb", 0) != 0) __builtin_trap();
    return 0;
  }
  for (const diner::ModelPart& part : model->parts) {
    const diner::MeshData& m = part.mesh;
    if (m.indices.size() % 3 || m.normals.size() != m.positions.size()) __builtin_trap();
    for (uint32_t i : m.indices)
      if (i >= m.positions.size()) __builtin_trap();
  }
  (void)model->Merged();
  return 0;
}
