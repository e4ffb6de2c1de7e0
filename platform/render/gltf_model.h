// Models read from glTF 2.0 binary files (.glb): every node becomes a part with its name, its
// parent and its place, and the triangles of the mesh it holds (positions, normals, the first
// UV set, vertex colours times the material's base colour). A model has at most one
// base-colour texture. Read into the game's space: left-handed, clockwise fronts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/mesh_data.h"
#include "platform/render/texture.h"

namespace diner {

struct ModelPart {
  std::string name;
  int parent = -1;  // index into Model::parts, -1 at the root; parents come first
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::One();
  MeshData mesh;  // in the part's own frame; empty for a node without a mesh
};

struct Model {
  std::vector<ModelPart> parts;
  std::shared_ptr<Texture> baseColorTexture;  // null without one

  // The part named `name`, or null.
  const ModelPart* Find(std::string_view name) const;
  // Every part's triangles in the model's frame, as one mesh.
  MeshData Merged() const;
};

// Reads a .glb held in memory; null with `error` naming `fileName` and what is wrong (a
// truncated file, a wrong magic, a buffer read out of range, a missing texture, a mesh that
// is not triangles, ...). Costs O(size).
std::unique_ptr<Model> ReadGlb(const uint8_t* data, size_t size, std::string_view fileName,
                               std::string& error);
// The same from a file.
std::unique_ptr<Model> LoadGlb(const std::string& path, std::string& error);

}  // namespace diner
