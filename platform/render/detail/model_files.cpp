/*
 * Serves meshes, materials and textures by name from a cache of parsed models. The three lookups
 * go through File, which searches the folders the first time a name is asked for and keeps the
 * outcome, a missing or unreadable file included. Meshes are handed out as fresh copies, while the
 * texture is the one the cached model holds.
 */
#include "platform/render/detail/model_files.h"

#include <filesystem>

#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/render/primitive_mesh.h"

namespace diner::detail {

// The reference points into a std::map node, so later insertions leave it valid; Forget, which
// clears the map, ends it.
const ModelFiles::Entry& ModelFiles::File(std::string_view name) {
  if (auto it = files_.find(name); it != files_.end()) return it->second;
  Entry entry;
  const std::string file = std::string(name) + ".glb";
  for (const auto& dir : {std::filesystem::path(ContentDir()) / "meshes",
                          std::filesystem::path(GeneratedDir()) / "meshes"}) {
    std::error_code ec;  // a name too long or a folder that cannot be searched is no file
    if (!std::filesystem::exists(dir / file, ec)) continue;
    entry.exists = true;
    std::string error;
    entry.model = LoadGlb((dir / file).string(), error);
    if (!entry.model) world_.log.Error("Mesh " + std::string(name) + ": " + error);
    // The first folder holding the file settles it, even when that file does not read: the second
    // folder is then not tried.
    break;
  }
  return files_.emplace(std::string(name), std::move(entry)).first->second;
}

std::shared_ptr<MeshData> ModelFiles::Mesh(std::string_view name) {
  const size_t hash = name.find('#');
  const std::string_view fileName = name.substr(0, hash);
  const Entry& entry = File(fileName);
  if (!entry.exists) return nullptr;
  if (!entry.model)
    return std::make_shared<MeshData>(
        BuildPrimitive(PrimitiveShape::Box, Vector3(0.1f, 0.1f, 0.1f)));
  // "Stool#Seat" splits at 5 into "Stool" and "Seat"; without a # the position is npos and
  // fileName is the whole name.
  if (hash == std::string_view::npos) return std::make_shared<MeshData>(entry.model->Merged());
  const std::string_view partName = name.substr(hash + 1);
  const ModelPart* part = entry.model->Find(partName);
  if (!part) {
    world_.log.Error("Mesh " + std::string(fileName) + " has no part \"" + std::string(partName) +
                     "\"");
    return nullptr;
  }
  return std::make_shared<MeshData>(part->mesh);
}

std::shared_ptr<Material> ModelFiles::ModelMaterial(std::string_view name) {
  const Entry& entry = File(name);
  if (!entry.exists) return nullptr;
  auto material = std::make_shared<Material>(world_.assets.Get<Shader>("Diner/Lit").ptr);
  material->name = std::string(name);
  if (auto texture = ModelTexture(name)) material->SetMainTexture(texture);
  return material;
}

std::shared_ptr<Texture> ModelFiles::ModelTexture(std::string_view name) {
  const Entry& entry = File(name);
  return entry.model ? entry.model->baseColorTexture : nullptr;
}

}  // namespace diner::detail
