/*
 * Turns shader passes, meshes and textures into OpenGL objects on first request and hands back the
 * cached object on later ones. Programs are keyed by pass, meshes by renderer and textures by
 * texture address; the last two also compare version numbers to decide whether to upload again.
 * GlMeshes::Upload writes the vertex floats, SetVertexLayout describes them and GlPrograms::Get
 * binds the attribute names to the same slots, so these three must agree. Purge drops meshes and
 * textures whose owner is gone. Creation and deletion, destructors included, need the GL context
 * current.
 */
#include "platform/render/detail/gl_resources.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/renderer.h"

namespace diner::detail {

namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

// Returns 0 and fills `error` with the driver's log on failure; on success the caller owns the
// shader. The version text goes first because GLSL wants its #version line ahead of other code.
GLuint Compile(GLenum stage, const std::string& body, std::string& error) {
  const std::string text = std::string(kGlslVersion) + body;
  const char* src = text.c_str();
  GLuint s = glCreateShader(stage);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

void SetVertexLayout() {
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  // Same order as the floats Upload writes, adding up to kFloatsPerVertex: the attributes start at
  // floats 0, 3, 6 and 8 of each 48-byte vertex.
  const int sizes[4] = {3, 3, 2, 4};
  size_t offset = 0;
  for (GLuint a = 0; a < 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<size_t>(sizes[a]);
  }
}

GLint GlProgram::Location(const std::string& name) {
  auto it = locations.find(name);
  if (it != locations.end()) return it->second;
  const GLint l = id ? glGetUniformLocation(id, name.c_str()) : -1;
  // A miss is stored too, so an absent uniform costs one driver query; GL ignores uniform calls at
  // location -1.
  locations.emplace(name, l);
  return l;
}

// glUniform1i acts on the program in use, so this program must be current or the recorded unit no
// longer matches GL.
void GlProgram::SetSampler(GLint location, int unit) {
  for (auto& [l, u] : samplerUnits)
    if (l == location) {
      if (u != unit) glUniform1i(location, u = unit);
      return;
    }
  samplerUnits.emplace_back(location, unit);
  glUniform1i(location, unit);
}

bool GlProgram::TakeLightSet(const int* set, int count) {
  // The initial lightCount of -1 differs from a count of 0, so even an empty set is reported as
  // new the first time. `count` must not exceed kMaxLights.
  if (count == lightCount && std::equal(set, set + count, lightSet)) return true;
  std::copy(set, set + count, lightSet);
  lightCount = count;
  return false;
}

bool GlProgram::IsInt(GLint location) const {
  return std::find(intLocations.begin(), intLocations.end(), location) != intLocations.end();
}

GlPrograms::~GlPrograms() {
  for (auto& [pass, p] : programs_)
    if (p->id) glDeleteProgram(p->id);
}

GlProgram& GlPrograms::Get(const Shader& shader, int pass, Log& log) {
  static GlProgram kBroken;
  // An out-of-range pass gets a shared program with id 0, and nothing is logged.
  if (pass < 0 || pass >= static_cast<int>(shader.passes.size())) return kBroken;
  const ShaderPass& sp = shader.passes[pass];
  auto& slot = programs_[&sp];
  if (slot) return *slot;
  // The slot is filled before compiling, so a failed pass stays cached with id 0 and is neither
  // retried nor logged again.
  slot = std::make_unique<GlProgram>();
  std::string error;
  const GLuint vs = Compile(GL_VERTEX_SHADER, sp.vertexSource, error);
  // Skipped after a vertex failure, which keeps that stage's log in `error`.
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, sp.fragmentSource, error) : 0;
  if (vs && fs) {
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Attribute bindings take effect only at link time, so they must precede glLinkProgram.
    glBindAttribLocation(p, 0, "aPosition");
    glBindAttribLocation(p, 1, "aNormal");
    glBindAttribLocation(p, 2, "aUv");
    glBindAttribLocation(p, 3, "aColor");
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok) {
      // Must be set before the Location calls below, which would otherwise cache -1 for each name.
      slot->id = p;
      GLint count = 0;
      glGetProgramiv(p, GL_ACTIVE_UNIFORMS, &count);
      for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        if (type == GL_INT || type == GL_BOOL || type == GL_SAMPLER_2D)
          slot->intLocations.push_back(glGetUniformLocation(p, name));
      }
      slot->model = slot->Location("uModel");
      slot->normalMatrix = slot->Location("uNormalMatrix");
      slot->lightPos = slot->Location("uLightPos[0]");
      slot->lightColor = slot->Location("uLightColor[0]");
      slot->hasTexture = slot->Location("uHasTexture");
    } else {
      char buf[1024] = {};
      glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
      error = buf;
      glDeleteProgram(p);
    }
  }
  // A linked program keeps its attached shaders alive, so these deletes only take effect when the
  // program goes.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  if (!slot->id)
    log.Error("Shader " + shader.name + " pass " + std::to_string(pass) + ": " + error);
  return *slot;
}

GlMeshes::~GlMeshes() {
  for (auto& [r, m] : meshes_)
    Release(m);
}

void GlMeshes::Release(GlMesh& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.vbo) glDeleteBuffers(1, &m.vbo);
  if (m.ebo) glDeleteBuffers(1, &m.ebo);
  // Zeroed names make a second Release harmless and let Upload create new objects.
  m.vao = m.vbo = m.ebo = 0;
}

// Rebuilds the vertices on the CPU and sends them whole, reusing the GL objects if `m` already has
// them. Null `weights` leaves blend shapes out.
void GlMeshes::Upload(GlMesh& m, const MeshData& mesh, const std::vector<float>* weights) {
  const size_t n = mesh.positions.size();
  m.vertices.resize(n * kFloatsPerVertex);
  for (size_t i = 0; i < n; ++i) {
    Vector3 p = mesh.positions[i];
    // Short or missing attribute arrays fall back per vertex: normal up, uv zero, colour white.
    Vector3 nrm = i < mesh.normals.size() ? mesh.normals[i] : Vector3::Up();
    if (weights) {
      for (size_t b = 0; b < mesh.blendShapes.size() && b < weights->size(); ++b) {
        // Weights are percentages: 50 with a delta of 0.2 moves the vertex by 0.1.
        const float w = (*weights)[b] / 100.0f;
        if (w == 0) continue;
        const BlendShape& s = mesh.blendShapes[b];
        if (i < s.deltaPositions.size()) p += s.deltaPositions[i] * w;
        if (i < s.deltaNormals.size()) nrm += s.deltaNormals[i] * w;
      }
    }
    const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2();
    const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
    float* v = &m.vertices[i * kFloatsPerVertex];
    const float values[kFloatsPerVertex] = {p.x,  p.y,  p.z, nrm.x, nrm.y, nrm.z,
                                            uv.x, uv.y, c.r, c.g,   c.b,   c.a};
    std::copy(values, values + kFloatsPerVertex, v);
  }
  const bool fresh = m.vao == 0;
  if (fresh) {
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ebo);
  }
  // The vertex array must be bound first: it records the element buffer binding and the attribute
  // pointers set below.
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(float)),
               m.vertices.data(),
               weights && !mesh.blendShapes.empty() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
               GL_STATIC_DRAW);
  SetVertexLayout();
  // Unbound so that later element buffer binds do not alter this vertex array.
  glBindVertexArray(0);
  m.indexCount = static_cast<GLsizei>(mesh.indices.size());
  mesh.Bounds(m.box.min, m.box.max);
  m.source = &mesh;
}

GlMesh* GlMeshes::Get(const Renderer& renderer, const MeshData& mesh, uint64_t meshVersion,
                      const std::vector<float>& weights, uint64_t weightsVersion) {
  if (mesh.positions.empty() || mesh.indices.empty()) return nullptr;
  // One entry per renderer, so two renderers sharing a mesh can hold different blend weights. The
  // returned pointer lasts until Purge erases the entry.
  GlMesh& m = meshes_[&renderer];
  // A new renderer may reuse a dead one's address; its different life token exposes the stale
  // entry.
  if (m.life != renderer.LifeToken()) {
    Release(m);
    m = GlMesh();
    m.life = renderer.LifeToken();
  }
  if (m.vao && m.source == &mesh && m.meshVersion == meshVersion &&
      m.weightsVersion == weightsVersion)
    return &m;
  Upload(m, mesh, &weights);
  m.meshVersion = meshVersion;
  m.weightsVersion = weightsVersion;
  return &m;
}

void GlMeshes::Purge() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // The entry shares ownership of the token, so it can still read `alive` after the renderer is
    // destroyed.
    if (!it->second.life || !it->second.life->alive) {
      Release(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

GlTextures::~GlTextures() {
  for (auto& [t, e] : textures_)
    glDeleteTextures(1, &e.id);
}

GLuint GlTextures::White() {
  // Holding the texture here keeps its cache entry from expiring in Purge.
  if (!white_) white_ = Texture::Solid(Color::White());
  return Get(white_);
}

GLuint GlTextures::Get(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->pixels.size() < static_cast<size_t>(texture->width) * texture->height * 4)
    return texture == white_ ? 0 : White();
  Entry& e = textures_[texture.get()];
  // The weak pointer tells a new texture at a reused address from the old one; a fresh entry also
  // lands here.
  if (e.texture.lock() != texture) {
    if (e.id) glDeleteTextures(1, &e.id);
    e = Entry();
    e.texture = texture;
  }
  if (e.id && e.version == texture->version) return e.id;
  if (!e.id) glGenTextures(1, &e.id);
  // Replaces whatever 2D texture the active unit had bound.
  glBindTexture(GL_TEXTURE_2D, e.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows are stored top first; GL's v runs bottom up, so the image is flipped on upload.
  std::vector<uint8_t> flipped(texture->pixels.size());
  const size_t row = static_cast<size_t>(texture->width) * 4;
  // With height 4, source row 0 lands in row 3.
  for (int y = 0; y < texture->height; ++y)
    std::copy_n(&texture->pixels[y * row], row, &flipped[(texture->height - 1 - y) * row]);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, flipped.data());
  const GLint filter = texture->filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so this must be
  // set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const GLint wrap = texture->wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  e.version = texture->version;
  return e.id;
}

void GlTextures::Purge() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace diner::detail
