/*
 * Paints the 64 by 64 pixel image that a model's parts share, and supplies colour functions for
 * doing so. Region turns an index into a UV rectangle; Fill and Text scale it to pixels and write
 * into the same image. Fill overwrites every pixel of its region, so lettering has to come after
 * it.
 */
#include "tools/meshes/atlas.h"

#include <cmath>
#include <map>

#include "tools/textures/value_noise.h"

namespace diner::tools {

namespace {

// 3x5 glyphs, one row of three bits a digit, top row first.
const std::map<char, const char*>& Font() {
  static const std::map<char, const char*> kFont = {
      {'A', "25755"}, {'B', "65656"}, {'C', "34443"}, {'D', "65556"}, {'E', "74647"},
      {'F', "74644"}, {'G', "34553"}, {'H', "55755"}, {'I', "72227"}, {'J', "11153"},
      {'K', "55655"}, {'L', "44447"}, {'M', "57755"}, {'N', "65555"}, {'O', "25552"},
      {'P', "65644"}, {'Q', "25563"}, {'R', "65655"}, {'S', "34216"}, {'T', "72222"},
      {'U', "55557"}, {'V', "55552"}, {'W', "55775"}, {'X', "55255"}, {'Y', "55222"},
      {'Z', "71247"}, {'0', "75557"}, {'1', "26227"}, {'2', "61247"}, {'3', "61216"},
      {'4', "55711"}, {'5', "74616"}, {'6', "34656"}, {'7', "71122"}, {'8', "75757"},
      {'9', "75711"}, {'-', "00700"}, {'!', "22202"}, {'.', "00002"}, {' ', "00000"},
  };
  return kFont;
}

}  // namespace

Vector4 Region(int index) {
  switch (index) {
    case 0:
      return {0, 0, 0.5f, 0.5f};
    case 1:
      return {0.5f, 0, 1, 0.5f};
    case 2:
      return {0, 0.5f, 0.5f, 1};
    default:
      // Every other index lands here too. The region is 32 pixels wide but only 16 high, which
      // keeps Fill out of the white block below.
      return {0.5f, 0.5f, 1, 0.75f};
  }
}

Atlas::Atlas() : img_(kAtlasSize, kAtlasSize) {}

void Atlas::Fill(int region, const std::function<Color(float x, float y)>& paint) {
  const Vector4 r = Region(region);
  const int x0 = static_cast<int>(r.x * kAtlasSize), y0 = static_cast<int>(r.y * kAtlasSize);
  const int w = static_cast<int>((r.z - r.x) * kAtlasSize),
            h = static_cast<int>((r.w - r.y) * kAtlasSize);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Samples at pixel centres: across 32 pixels x runs from 0.5 / 32 = 0.016 to 0.984 and never
      // reaches 0 or 1.
      const Color c = paint((x + 0.5f) / w, (y + 0.5f) / h);
      img_.Set(x0 + x, y0 + y, c.r, c.g, c.b, c.a);
    }
}

void Atlas::Text(int region, int x, int y, std::string_view text, Color color, int scale) {
  const Vector4 r = Region(region);
  const int x0 = static_cast<int>(r.x * kAtlasSize) + x,
            y0 = static_cast<int>(r.y * kAtlasSize) + y;
  int pen = 0;
  for (char ch : text) {
    auto it = Font().find(ch);
    if (it != Font().end())
      for (int row = 0; row < 5; ++row) {
        // Bit 4 is the left column: the digit 5 is 101 in binary, so columns 0 and 2 are drawn.
        const int bits = it->second[row] - '0';
        for (int col = 0; col < 3; ++col)
          if (bits & (4 >> col))
            for (int sy = 0; sy < scale; ++sy)
              for (int sx = 0; sx < scale; ++sx) {
                const int px = x0 + pen + col * scale + sx, py = y0 + row * scale + sy;
                // Clips to the whole image, not the region, so the caller has to make the text
                // fit.
                if (px >= 0 && py >= 0 && px < kAtlasSize && py < kAtlasSize)
                  img_.Set(px, py, color.r, color.g, color.b, color.a);
              }
      }
    // Three columns and a blank one. A character without a glyph draws nothing but still moves the
    // pen.
    pen += 4 * scale;
  }
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color Shade(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

Color WoodAt(float x, float y, int seed) {
  const float g = Fractal(static_cast<int>(x * 32), static_cast<int>(y * 128), 32, 2, seed);
  const float ring = 0.5f + 0.5f * std::sin((x * 32 + g * 20) * 0.7f);
  return Shade(Rgb(150, 98, 55), 0.75f + 0.2f * ring + 0.1f * g);
}

Color GluedStripsAt(float x, float y, int strips, int seed) {
  const int strip = static_cast<int>(x * strips);
  const Color wood = Shade(WoodAt(x * 3, y, seed + strip), 0.9f + 0.2f * Hash(strip, 1, 6));
  // The first 6 percent of each strip is a dark seam: with 7 strips, x = 0.43 gives 3.01, so strip
  // 3 at fraction 0.01.
  return std::fmod(x * strips, 1.0f) < 0.06f ? Shade(wood, 0.7f) : wood;
}

}  // namespace diner::tools
