// The baked nav-mesh kept on disk, so a scene starts without baking: one file a scene in the
// cache folder, holding the hash of what the mesh was baked from (the walkable geometry and
// the bake settings) and a checksum of the mesh. A file whose hash differs (the scene or the
// settings changed) or that does not read back whole is not trusted: the mesh is baked again
// and the file rewritten.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace diner {

struct NavSettings;
namespace detail {
struct NavGeometry;
}

class NavCache {
 public:
  // `folder` empty: nothing is kept.
  explicit NavCache(std::string folder = "") : folder_(std::move(folder)) {}
  bool Enabled() const { return !folder_.empty(); }
  // The file of `scene`'s mesh.
  std::string PathOf(const std::string& scene) const;

  // A hash of everything a bake reads.
  static uint64_t KeyOf(const detail::NavGeometry& geometry, const NavSettings& settings);

  // The mesh stored for `scene` under `key`; empty when there is none or it cannot be
  // trusted, with `why` saying so (empty when there simply is no file).
  std::vector<unsigned char> Load(const std::string& scene, uint64_t key, std::string& why) const;
  // Writes the mesh through a temporary file; false with `why` when it cannot.
  bool Store(const std::string& scene, uint64_t key, const unsigned char* data, size_t size,
             std::string& why) const;

 private:
  std::string folder_;
};

}  // namespace diner
