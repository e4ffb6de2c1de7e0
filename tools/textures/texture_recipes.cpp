#include "tools/textures/texture_recipes.h"

#include "tools/textures/value_noise.h"

#include <algorithm>
#include <cmath>

namespace diner::tools {

namespace {

Image Checker() {
  Image img(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float v = ((x / 8 + y / 8) % 2) ? 0.85f : 0.25f;
      img.Set(x, y, v, v, v);
    }
  return img;
}

// Black and white diner floor tiles with worn grout.
Image Tiles() {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool grout = x % 16 == 0 || y % 16 == 0;
      const float wear = Fractal(x, y, 64, 4, 11) * 0.15f;
      float v = ((x / 16 + y / 16) % 2) ? 0.9f - wear : 0.12f + wear * 0.5f;
      if (grout) v = 0.45f;
      v = Quantise(v);
      img.Set(x, y, v, v, v * 0.97f);
    }
  return img;
}

Image Wood() {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float grain = Fractal(x, y * 4, 64, 2, 3);
      const float ring = 0.5f + 0.5f * std::sin((x + grain * 24) * 0.6f);
      const float v = Quantise(0.55f + 0.25f * ring - 0.15f * grain);
      img.Set(x, y, v * 0.62f, v * 0.40f, v * 0.22f);
    }
  return img;
}

// Brushed steel for the grill, counters and the coffee machine.
Image Metal() {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float brush = Fractal(x * 8, y, 64, 4, 7);
      const float v = Quantise(0.55f + 0.25f * brush, 12);
      img.Set(x, y, v * 0.95f, v * 0.97f, v);
    }
  return img;
}

// The grill plate: dark bars with a burnt sheen.
Image Grill() {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool bar = (y % 8) < 5;
      const float soot = Fractal(x, y, 64, 8, 5);
      const float v = Quantise(bar ? 0.35f + 0.2f * soot : 0.08f);
      img.Set(x, y, v, v * 0.9f, v * 0.8f);
    }
  return img;
}

Image Brick() {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const int row = y / 8;
      const int shifted = x + (row % 2) * 8;
      const bool mortar = y % 8 == 0 || shifted % 16 == 0;
      const float n = Fractal(x, y, 64, 8, 9);
      const float v = Quantise(mortar ? 0.6f : 0.4f + 0.25f * n);
      if (mortar)
        img.Set(x, y, v, v, v * 0.95f);
      else
        img.Set(x, y, v * 1.2f, v * 0.55f, v * 0.45f);
    }
  return img;
}

// Soft grey noise for stains, paper and the sky's clouds.
Image Noise() {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float v = Quantise(Fractal(x, y, 64, 4, 1), 16);
      img.Set(x, y, v, v, v);
    }
  return img;
}

// A round splat with a soft edge, for sauce decals (tinted by the material colour).
Image Splat() {
  Image img(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float dx = (x - 15.5f) / 16, dy = (y - 15.5f) / 16;
      const float edge = 0.75f + 0.25f * Fractal(x, y, 32, 4, 21);
      const float d = std::sqrt(dx * dx + dy * dy);
      img.Set(x, y, 1, 1, 1, d < edge ? 1.0f : 0.0f);
    }
  return img;
}

// The game's icon, for the desktop entry and the window: a cup of coffee under a desert moon,
// with two eyes in the dark beside it. Painted on a 32-pixel grid and scaled up whole, so it
// keeps the game's chunky pixels at 128x128.
Image Icon() {
  constexpr int kGrid = 32, kScale = 4, kCorner = 4;
  Image img(kGrid * kScale, kGrid * kScale);
  for (int gy = 0; gy < kGrid; ++gy)
    for (int gx = 0; gx < kGrid; ++gx) {
      // Night sky, darker at the top, over a band of dark sand.
      const float t = static_cast<float>(gy) / kGrid;
      float r = Quantise(0.05f + 0.20f * t), g = Quantise(0.04f + 0.10f * t),
            b = Quantise(0.20f + 0.15f * t), a = 1;
      if (gy >= 25) {
        const float sand = 0.8f + 0.2f * Fractal(gx, gy, kGrid, 8, 31);
        r = Quantise(0.30f * sand), g = Quantise(0.20f * sand), b = Quantise(0.12f * sand);
      } else if (Hash(gx, gy, 37) > 0.97f) {
        r = g = b = 0.85f;  // a star
      }
      const float mx = gx - 23.5f, my = gy - 7.5f;
      if (mx * mx + my * my < 16) r = 0.95f, g = 0.88f, b = 0.55f;
      // The cup and its saucer, cream with a red band, the handle on the right.
      const bool body = gx >= 9 && gx <= 19 && gy >= 15 && gy <= 24;
      const bool handle =
          (gx == 21 && gy >= 17 && gy <= 21) || (gx == 20 && (gy == 16 || gy == 22));
      const bool saucer = gy == 25 && gx >= 6 && gx <= 22;
      if (body || handle || saucer) {
        const bool band = body && (gy == 18 || gy == 19);
        r = band ? 0.75f : 0.92f, g = band ? 0.12f : 0.88f, b = band ? 0.10f : 0.78f;
        if (body && gy == 15) r = 0.30f, g = 0.16f, b = 0.08f;  // the coffee
      }
      // Steam rising in a wave, thinning out.
      for (const int sx : {11, 15}) {
        const int wave = (gy / 2) % 2 ? 1 : 0;
        if (gy >= 8 && gy <= 13 && gx == sx + wave) r = g = b = Quantise(0.45f + 0.04f * gy);
      }
      // Something watching from the dark.
      if (gy == 21 && (gx == 2 || gx == 4)) r = 0.95f, g = 0.10f, b = 0.05f;
      // Rounded corners.
      const int cx = std::min(gx, kGrid - 1 - gx), cy = std::min(gy, kGrid - 1 - gy);
      if (cx < kCorner && cy < kCorner) {
        const float dx = kCorner - cx - 0.5f, dy = kCorner - cy - 0.5f;
        if (dx * dx + dy * dy > kCorner * kCorner) a = 0;
      }
      for (int y = 0; y < kScale; ++y)
        for (int x = 0; x < kScale; ++x)
          img.Set(gx * kScale + x, gy * kScale + y, r, g, b, a);
    }
  return img;
}

}  // namespace

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> kRecipes = {
      {"Checker", Checker}, {"Tiles", Tiles}, {"Wood", Wood},   {"Metal", Metal}, {"Grill", Grill},
      {"Brick", Brick},     {"Noise", Noise}, {"Splat", Splat}, {"Icon", Icon},
  };
  return kRecipes;
}

}  // namespace diner::tools
