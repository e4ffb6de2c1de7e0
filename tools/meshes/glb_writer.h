// A small writer of glTF 2.0 binary files (.glb): nodes with names, places and children, one
// triangle mesh each (positions, normals, one UV set, vertex colours), one material and at
// most one base-colour texture (PNG, point-filtered) for the whole model.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/mesh_data.h"
#include "tools/textures/texture_recipes.h"

namespace diner::tools {

struct ModelNode {
  std::string name;
  int parent = -1;  // index of an earlier node, -1 at the root
  Vector3 position;
  Quaternion rotation;
  MeshData mesh;  // in the node's frame, in the game's space; empty for a plain joint
};

struct ModelRecipeResult {
  std::vector<ModelNode> nodes;
  std::optional<Image> texture;
};

// The file's bytes. Meshes are given in the game's space (left-handed, clockwise fronts) and
// written in glTF's (right-handed, counter-clockwise fronts); UVs are given as glTF has them,
// v = 0 on the image's top row.
std::vector<uint8_t> WriteGlb(const ModelRecipeResult& model);

}  // namespace diner::tools
