/*
 * Replays one Dear ImGui draw list through OpenGL. The constructor builds the shader program, a
 * vertex array and two buffers; Draw then refreshes the font and image textures, sets the blend
 * and scissor state, streams the vertices and indices and issues one clipped draw per command.
 * Textures stay cached between calls and are uploaded again when their version number differs from
 * the one last seen. The constructor and destructor make GL calls too, so the context must be
 * current for them as well.
 */
#include "platform/ui/detail/gl_backend.h"

#include <cstddef>

#include "platform/render/detail/gl_api.h"
#include "platform/render/texture.h"
#include "platform/ui/detail/font_atlas.h"
#include "platform/ui/detail/painter.h"

namespace diner::detail {

namespace {

// Locations 0 to 2 must match the attribute pointers set in the constructor. The source is not
// complete by itself: Compile puts kGlslVersion in front of it.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform mat4 projection;
out vec2 uv;
out vec4 color;
void main() {
  uv = inUv;
  color = inColor;
  gl_Position = projection * vec4(inPosition, 0.0, 1.0);
}
)";

// One shader serves text and images: the font texture reads as white with the glyph's coverage as
// alpha, so the product is the text colour faded by coverage.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D image;
in vec2 uv;
in vec4 color;
out vec4 outColor;
void main() { outColor = color * texture(image, uv); }
)";

// Returns 0 on failure, with the shader already deleted; otherwise the caller owns the shader.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  const char* parts[] = {kGlslVersion, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// `format` GL_RGBA, or GL_RED for one byte a texel.
GLuint MakeTexture(int width, int height, const void* pixels, bool smooth, bool repeat,
                   GLenum format = GL_RGBA) {
  // The new texture is still bound on return, which UploadFont relies on to set its swizzle. Only
  // level 0 is filled, so the minifying filter must not be a mipmap one, or the texture would be
  // incomplete.
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Rows are tightly packed. Under GL's default alignment of 4, a one-byte texture 6 texels wide
  // would be read as 8 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint internal = format == GL_RED ? GL_R8 : GL_RGBA;
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  return id;
}

}  // namespace

GlBackend::GlBackend() {
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  // Returning here leaves program_ at 0, which is what Ready and Draw test; the one shader that
  // did compile still has to be released.
  if (!vs || !fs) {
    error_ = "the interface shaders did not compile";
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    error_ = "the interface shaders did not link";
    glDeleteProgram(program_);
    program_ = 0;
    return;
  }
  projLocation_ = glGetUniformLocation(program_, "projection");
  samplerLocation_ = glGetUniformLocation(program_, "image");

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // This binding is recorded in the vertex array, so vao_ has to be bound first. The vertex buffer
  // is captured by the glVertexAttribPointer calls instead.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  const GLsizei stride = sizeof(ImDrawVert);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
  // Normalised: the packed colour bytes 0 to 255 reach the shader as 0 to 1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);
}

GlBackend::~GlBackend() {
  // The handles below are tested because a constructor that returned early leaves them at 0.
  for (auto& [key, cached] : images_)
    glDeleteTextures(1, &cached.id);
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  if (ebo_) glDeleteBuffers(1, &ebo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

void GlBackend::UploadFont(FontAtlas& font) {
  // Each atlas Build may move the glyphs, so a texture from an older version would show the wrong
  // ones.
  if (fontTexture_ && fontVersion_ == font.Version()) return;
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
#ifdef __EMSCRIPTEN__  // WebGL 2 has no texture swizzle
  font.Atlas().GetTexDataAsRGBA32(&pixels, &w, &h);
  fontTexture_ = MakeTexture(w, h, pixels, true, false);
#else
  // One byte a texel, read as white with that coverage: a quarter of the RGBA copy, and the
  // atlas keeps no RGBA copy of its own.
  font.Atlas().GetTexDataAsAlpha8(&pixels, &w, &h);
  fontTexture_ = MakeTexture(w, h, pixels, true, false, GL_RED);
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
#endif
  fontVersion_ = font.Version();
}

// `texture` must not be null. Ids handed out earlier in the same Draw survive this sweep, because
// the caller's image list keeps their textures from expiring.
unsigned GlBackend::TextureFor(const std::shared_ptr<Texture>& texture) {
  // Forget textures that no longer exist, so a new one at the same address is uploaded.
  for (auto it = images_.begin(); it != images_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
  // A texture not seen before gets an empty entry with id 0 here and so falls through to the
  // upload.
  Cached& c = images_[texture.get()];
  if (c.id && c.version == texture->version) return c.id;
  if (c.id) glDeleteTextures(1, &c.id);
  // Four bytes a texel: 2 x 3 needs at least 24. Anything smaller or without a size becomes one
  // white texel, so the image shows as its plain tint. That result is cached too, so pixels filled
  // in later show only once `version` changes.
  const bool valid = texture->width > 0 && texture->height > 0 &&
                     texture->pixels.size() >= static_cast<size_t>(texture->width) *
                                                   static_cast<size_t>(texture->height) * 4;
  static const unsigned char kWhite[4] = {255, 255, 255, 255};
  c.id = valid ? MakeTexture(texture->width, texture->height, texture->pixels.data(),
                             texture->filter == FilterMode::Bilinear,
                             texture->wrap == WrapMode::Repeat)
               : MakeTexture(1, 1, kWhite, false, false);
  c.source = texture;
  c.version = texture->version;
  return c.id;
}

void GlBackend::Draw(const ImDrawList& list, const std::vector<std::shared_ptr<Texture>>& images,
                     FontAtlas& font, int width, int height) {
  // A zero width or height would also divide by zero in the projection below.
  if (!program_ || list.VtxBuffer.Size == 0 || width <= 0 || height <= 0) return;
  UploadFont(font);
  std::vector<unsigned> imageIds;
  imageIds.reserve(images.size());
  for (const auto& t : images)
    imageIds.push_back(TextureFor(t));

  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own factors so coverage adds up: 0.5 over an opaque 1 gives 0.5 + 1 * 0.5 = 1,
  // where the colour factors would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);

  // Window pixels, y down, to clip space.
  const float l = 0, r = static_cast<float>(width), t = 0, b = static_cast<float>(height);
  // Column by column, as GL expects. With width 800, x = 200 becomes 200 * 2 / 800 - 1 = -0.5; y =
  // 0 becomes +1, the top edge.
  const float projection[16] = {2 / (r - l), 0, 0, 0,  0, 2 / (t - b),       0,
                                0,           0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t),
                                0,           1};
  glUseProgram(program_);
  glUniformMatrix4fv(projLocation_, 1, GL_FALSE, projection);
  glUniform1i(samplerLocation_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert),
               list.VtxBuffer.Data, GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx),
               list.IdxBuffer.Data, GL_STREAM_DRAW);

  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    if (cmd.ElemCount == 0 || cmd.UserCallback) continue;
    // Clips may reach past the framebuffer. An empty one is skipped, since glScissor rejects
    // negative sizes.
    const float x0 = std::max(0.0f, cmd.ClipRect.x), y0 = std::max(0.0f, cmd.ClipRect.y);
    const float x1 = std::min(r, cmd.ClipRect.z), y1 = std::min(b, cmd.ClipRect.w);
    if (x1 <= x0 || y1 <= y0) continue;
    // GL counts scissor rows from the bottom: with height 600, a clip from y 100 to 250 starts at
    // 350 and is 150 high.
    glScissor(static_cast<GLint>(x0), static_cast<GLint>(b - y1), static_cast<GLsizei>(x1 - x0),
              static_cast<GLsizei>(y1 - y0));
    const intptr_t id = reinterpret_cast<intptr_t>(cmd.TextureId);
    // kFirstImage stands for images[0], the next id for images[1]; an id outside the list draws
    // with the font atlas.
    const size_t image = static_cast<size_t>(id - kFirstImage);
    glBindTexture(GL_TEXTURE_2D,
                  id >= kFirstImage && image < imageIds.size() ? imageIds[image] : fontTexture_);
    // Without ImGuiBackendFlags_RendererHasVtxOffset every command starts at vertex 0, so the
    // plain draw serves (WebGL 2 has no base-vertex draw).
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                   reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)));
  }

  // Depth test, culling and stencil stay off, and the viewport and blend function stay as set
  // here, so whatever draws next must set those it depends on.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace diner::detail
