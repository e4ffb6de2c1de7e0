// The one small texture of a model, in quarters: painted regions (a face, a label, a pattern)
// and a white block in the bottom-right corner for the parts drawn by vertex colour alone
// (`Plain` in tools/meshes/shapes.h points there).
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/math.h"
#include "tools/textures/texture_recipes.h"

namespace diner::tools {

constexpr int kAtlasSize = 64;

// The UV rectangles of the regions: 0 top-left, 1 top-right, 2 bottom-left quarter, 3 the
// upper half of the bottom-right quarter (the white block is its lower half).
Vector4 Region(int index);

class Atlas {
 public:
  Atlas();
  // Paints a region pixel by pixel: `paint` gets x and y from 0 to 1 across the region.
  void Fill(int region, const std::function<Color(float x, float y)>& paint);
  // Writes capital letters, digits and a few signs in a 3x5 pixel font, `scale` pixels a
  // font pixel, starting at pixel (x, y) of the region.
  void Text(int region, int x, int y, std::string_view text, Color color, int scale = 1);
  const Image& image() const { return img_; }

 private:
  Image img_;
};

// A colour from bytes, for palettes written as in a paint program.
constexpr Color Rgb(int r, int g, int b) {
  return Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                          static_cast<uint8_t>(b));
}
Color Mix(Color a, Color b, float t);
Color Shade(Color c, float f);
// Grained wood at (x, y) of a region, the grain running along y; `seed` picks the board.
Color WoodAt(float x, float y, int seed);
// Butcher block: `strips` boards glued side by side across x, each its own grain and shade.
Color GluedStripsAt(float x, float y, int strips, int seed);

}  // namespace diner::tools
