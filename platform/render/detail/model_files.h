// The model files behind "mesh:NAME" and "mesh:NAME#PART": content/meshes/NAME.glb (an
// artist's file, which wins) or else generated/meshes/NAME.glb (built by tools/meshes). A file
// read is kept until Forget (the render module's at the end of a scene load and of a frame),
// so the meshes of one scene share one read and no whole file stays behind the meshes made.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/mesh_data.h"
#include "platform/render/gltf_model.h"
#include "platform/render/material.h"

namespace diner {

class World;

namespace detail {

class ModelFiles {
 public:
  explicit ModelFiles(World& world) : world_(world) {}

  // "NAME" is the whole model in its own frame, "NAME#PART" one part in the part's frame.
  // Null when no file has the name or the file has no such part (the scene naming it stops
  // with a clear message); a file that cannot be read is logged with its path and gives a
  // small stand-in box, so the rest of the scene still loads.
  std::shared_ptr<MeshData> Mesh(std::string_view name);
  // The model's own material: lit, white, its base-colour texture. Null without a file.
  std::shared_ptr<Material> ModelMaterial(std::string_view name);
  // The model's base-colour texture; null without a file or a texture.
  std::shared_ptr<Texture> ModelTexture(std::string_view name);
  // Lets every file read so far go; what was made from them stays with its holders.
  void Forget() {
    if (!files_.empty()) files_.clear();
  }

 private:
  struct Entry {
    bool exists = false;
    std::shared_ptr<const Model> model;  // null when the file did not read
  };
  const Entry& File(std::string_view name);

  World& world_;
  std::map<std::string, Entry, std::less<>> files_;
};

}  // namespace detail
}  // namespace diner
