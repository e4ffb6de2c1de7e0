// The recipes of the game's textures: small, low-colour images in the retro style, painted
// from seeded noise so every build makes the same pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace diner::tools {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top

  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 255) {}
  void Set(int x, int y, float r, float g, float b, float a = 1) {
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    const float c[4] = {r, g, b, a};
    for (int i = 0; i < 4; ++i)
      p[i] = static_cast<uint8_t>(std::clamp(c[i], 0.0f, 1.0f) * 255 + 0.5f);
  }
};

struct Recipe {
  std::string name;  // "texture:NAME" in materials; "Icon" is the desktop and window icon
  Image (*paint)();
};

// Every texture the game uses, and its icon.
const std::vector<Recipe>& Recipes();

}  // namespace diner::tools
