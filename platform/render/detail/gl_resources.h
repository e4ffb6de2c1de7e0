// GPU copies of what the scene describes: compiled shader passes, renderer meshes (with
// blend shapes applied on the CPU) and textures. Entries whose owner is gone are purged.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/mesh_data.h"
#include "platform/core/ref.h"
#include "platform/render/detail/gl_api.h"
#include "platform/render/detail/light_selection.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace diner {
class Log;
class Renderer;
}  // namespace diner

namespace diner::detail {

// Points attributes 0..3 at the bound array buffer of 12-float vertices (position 3,
// normal 3, uv 2, colour 4); the vertex array to fill must be bound.
void SetVertexLayout();

struct GlProgram {
  GLuint id = 0;  // 0: failed to compile (reported once)
  std::unordered_map<std::string, GLint> locations;
  std::vector<GLint> intLocations;  // integer and sampler uniforms, which take glUniform1i
  uint64_t frameStamp = 0;          // last camera frame whose shared uniforms were set
  // The per-draw uniforms, looked up once at link (-1: the program has none).
  GLint model = -1, normalMatrix = -1, lightPos = -1, lightColor = -1, hasTexture = -1;
  // What the program holds now, so that a draw sets only what differs.
  int lightSet[kMaxLights] = {};
  int lightCount = -1;  // -1: no lights set for this camera yet
  int hasTextureValue = -1;
  std::vector<std::pair<GLint, int>> samplerUnits;  // sampler location, its texture unit
  GLint Location(const std::string& name);
  // Points the sampler at `location` to texture unit `unit` unless it already is.
  void SetSampler(GLint location, int unit);
  bool IsInt(GLint location) const;
  // Whether `set` (count indices) is the light set the program holds; records it when not.
  bool TakeLightSet(const int* set, int count);
};

class GlPrograms {
 public:
  ~GlPrograms();
  // The program of one shader pass, compiled on first use.
  GlProgram& Get(const Shader& shader, int pass, Log& log);

 private:
  std::map<const ShaderPass*, std::unique_ptr<GlProgram>> programs_;
};

struct GlMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei indexCount = 0;
  const MeshData* source = nullptr;
  uint64_t meshVersion = 0, weightsVersion = 0;
  std::shared_ptr<Life> life;  // the renderer's; the entry goes when it dies
  std::vector<float> vertices;
  Aabb box;  // around the mesh, in its own space: what its lights are chosen for
};

class GlMeshes {
 public:
  ~GlMeshes();
  // The GPU mesh of `renderer` drawing `mesh` with `weights` (0..100 per blend shape);
  // uploaded again when a version changes. Null for an empty mesh.
  GlMesh* Get(const Renderer& renderer, const MeshData& mesh, uint64_t meshVersion,
              const std::vector<float>& weights, uint64_t weightsVersion);
  // Drops the meshes of destroyed renderers.
  void Purge();
  // Builds a standalone mesh (sky dome, outline-free shapes).
  static void Upload(GlMesh& m, const MeshData& mesh, const std::vector<float>* weights);
  static void Release(GlMesh& m);

 private:
  std::unordered_map<const Renderer*, GlMesh> meshes_;
};

class GlTextures {
 public:
  ~GlTextures();
  GLuint Get(const std::shared_ptr<Texture>& texture);
  GLuint White();
  void Purge();

 private:
  struct Entry {
    GLuint id = 0;
    uint64_t version = 0;
    std::weak_ptr<Texture> texture;
  };
  std::unordered_map<const Texture*, Entry> textures_;
  std::shared_ptr<Texture> white_;
};

}  // namespace diner::detail
