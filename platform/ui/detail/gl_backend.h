// Draws a Dear ImGui draw list with OpenGL 3.3 core (shaders in the GLES 3.0 subset) over
// whatever the window holds: alpha blending, scissor clips, no depth. Needs a current context.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <imgui.h>

namespace diner {
struct Texture;
}

namespace diner::detail {

class FontAtlas;

class GlBackend {
 public:
  GlBackend();
  ~GlBackend();
  GlBackend(const GlBackend&) = delete;
  GlBackend& operator=(const GlBackend&) = delete;

  // False when the shaders did not compile (logged by the caller); Draw then does nothing.
  bool Ready() const { return program_ != 0; }
  // Draws `list` for a framebuffer of width x height; `images` are the list's image textures.
  void Draw(const ImDrawList& list, const std::vector<std::shared_ptr<Texture>>& images,
            FontAtlas& font, int width, int height);
  const char* Error() const { return error_; }

 private:
  unsigned TextureFor(const std::shared_ptr<Texture>& texture);
  void UploadFont(FontAtlas& font);

  struct Cached {
    std::weak_ptr<Texture> source;
    unsigned id = 0;
    uint64_t version = 0;
  };
  unsigned program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0, fontTexture_ = 0;
  int projLocation_ = -1, samplerLocation_ = -1;
  uint64_t fontVersion_ = 0;
  std::map<const Texture*, Cached> images_;
  const char* error_ = nullptr;
};

}  // namespace diner::detail
