// Food: what the player cooks, cuts and stacks. Sizes match the items' colliders; cooked
// colours come from the items' materials, so the meat meshes are painted near white.
#include <cmath>

#include "tools/meshes/mesh_recipes.h"
#include "tools/textures/value_noise.h"

namespace diner::tools {

namespace {

const Color kCrust = Rgb(222, 150, 72), kCrumb = Rgb(240, 214, 160);

// Golden crust, darker toward the top, with sesame seeds.
void PaintCrust(Atlas& atlas, int region, bool seeds) {
  atlas.Fill(region, [seeds](float x, float y) {
    const int px = static_cast<int>(x * 32), py = static_cast<int>(y * 32);
    Color c = Mix(Shade(kCrust, 0.82f), kCrust, y);
    c = Shade(c, 0.92f + 0.16f * Fractal(px, py, 32, 4, 5));
    if (seeds && y < 0.75f && Hash(px / 2, py / 2, 17) > 0.86f && (px + py) % 2 == 0)
      c = Rgb(250, 240, 205);
    return c;
  });
}

ModelRecipeResult BurgerBun() {
  // Two halves with a seam of crumb between: the crown on the heel.
  Atlas atlas;
  PaintCrust(atlas, 0, true);
  PaintCrust(atlas, 1, false);
  MeshData m;
  Lathe(m,
        {{0, -0.035f},
         {0.062f, -0.035f, true},
         {0.068f, -0.028f},
         {0.068f, -0.016f, true},
         {0.06f, -0.014f, true},
         {0, -0.014f}},
        Textured(Region(1)), {.segments = 16});
  Lathe(m,
        {{0, -0.012f},
         {0.064f, -0.012f, true},
         {0.07f, -0.004f},
         {0.066f, 0.012f},
         {0.054f, 0.026f},
         {0.032f, 0.034f},
         {0, 0.035f}},
        Textured(Region(0)), {.segments = 16});
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult HotdogBun() {
  // Along Y, as the item lays its mesh on its side: a long roll with a split top.
  Atlas atlas;
  PaintCrust(atlas, 0, false);
  atlas.Fill(1, [](float, float y) { return Mix(kCrumb, Shade(kCrumb, 0.85f), y); });
  MeshData m;
  Lathe(m,
        {{0, -0.095f},
         {0.018f, -0.092f},
         {0.027f, -0.08f},
         {0.03f, -0.05f},
         {0.03f, 0.05f},
         {0.027f, 0.08f},
         {0.018f, 0.092f},
         {0, 0.095f}},
        Textured(Region(0)), {.segments = 14, .wobble = [](float a, float) {
                                // The split: a groove along the top of the roll (toward +X before
                                // the item turns it).
                                const float d = std::abs(std::remainder(a, 360.0f));
                                return Vector2(d < 22 ? 0.78f + 0.22f * d / 22 : 1.0f, 0);
                              }});
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult Patty() {
  // A thick disc with a ragged edge and a seared top.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const float n = Fractal(static_cast<int>(x * 32), static_cast<int>(y * 32), 32, 8, 41);
    return Shade(Color::White(), 0.72f + 0.28f * n);
  });
  MeshData m;
  Lathe(m,
        {{0, -0.014f},
         {0.05f, -0.014f},
         {0.058f, -0.01f},
         {0.06f, 0},
         {0.058f, 0.01f},
         {0.05f, 0.014f},
         {0, 0.014f}},
        Textured(Region(0)),
        {.segments = 18, .wobble = [](float a, float t) {
           const float n = Hash(static_cast<int>(a / 20), 0, 3);
           const float edge = std::sin(t * kPi);
           return Vector2(0.95f + 0.06f * n * edge + 0.02f * std::sin(a * 0.21f),
                          0.0015f * std::sin(a * 0.13f) * edge);
         }});
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult Sausage() {
  // Along Y like the item's mesh: a plump link, pinched at the ends.
  MeshData m;
  std::vector<ProfilePoint> p = {{0, -0.085f}};
  for (int i = 1; i < 12; ++i) {
    const float y = -0.085f + 0.17f * i / 12;
    const float end = std::min(1.0f, (0.085f - std::abs(y)) / 0.022f);
    p.push_back({0.017f * std::sqrt(end) * (0.95f + 0.05f * std::sin(i * 1.3f)), y});
  }
  p.push_back({0, 0.085f});
  Lathe(m, p, Plain(Rgb(245, 235, 230)), {.segments = 10});
  return OnePart(std::move(m));
}

ModelRecipeResult Cheddar() {
  // A square slice of orange cheddar with softened corners and a few holes painted on.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const float hx = x * 4 - std::floor(x * 4) - 0.5f, hy = y * 4 - std::floor(y * 4) - 0.5f;
    const bool hole = Hash(static_cast<int>(x * 4), static_cast<int>(y * 4), 9) > 0.7f &&
                      hx * hx + hy * hy < 0.05f;
    return hole ? Rgb(215, 150, 30) : Rgb(250, 190, 45);
  });
  MeshData m;
  RoundedBox(m, {0.11f, 0.008f, 0.11f}, 0.003f, Textured(Region(0)), Vector3(), 1);
  // The corners sag a little, as a slice does.
  for (Vector3& v : m.positions) {
    const float r = std::max(std::abs(v.x), std::abs(v.z)) / 0.055f;
    v.y -= 0.002f * r * r;
  }
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult Lettuce() {
  // A ruffled leaf: a thin disc whose rim waves up and down.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const float vein = std::abs(std::sin((x - 0.5f) * 20 + y * 3));
    return Mix(Rgb(120, 190, 70), Rgb(190, 230, 130), vein * 0.6f + 0.4f * y);
  });
  MeshData m;
  Lathe(m,
        {{0, -0.004f},
         {0.035f, -0.005f},
         {0.065f, -0.002f},
         {0.065f, 0.003f},
         {0.035f, 0.004f},
         {0, 0.005f}},
        Textured(Region(0)), {.segments = 24, .wobble = [](float a, float t) {
                                const float rim = std::sin(t * kPi);
                                return Vector2(0.92f + 0.08f * std::sin(a * kDeg2Rad * 5),
                                               0.0035f * std::sin(a * kDeg2Rad * 9) * rim);
                              }});
  TransformFrom(m, 0, Vector3(), Quaternion::Identity(), {1, 1, 0.92f});
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult Tomato() {
  // Round with soft lobes and a green star of a stem.
  MeshData m;
  std::vector<ProfilePoint> p;
  for (int i = 0; i <= 10; ++i) {
    const float a = kPi * i / 10;
    p.push_back({0.035f * std::sin(a), -0.0325f * std::cos(a) * (i > 5 ? 0.92f : 1.0f)});
  }
  Lathe(m, p, Plain(Rgb(220, 50, 40)), {.segments = 14, .wobble = [](float a, float) {
                                          return Vector2(1 + 0.04f * std::cos(a * kDeg2Rad * 5), 0);
                                        }});
  Lathe(m, {{0, 0.028f}, {0.012f, 0.03f, true}, {0.003f, 0.031f}, {0.002f, 0.04f}, {0, 0.04f}},
        Plain(Rgb(60, 130, 40)), {.segments = 5});
  return OnePart(std::move(m));
}

ModelRecipeResult TomatoSlice() {
  // A slice: red skin round a pale core with seed pockets.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f, r = std::sqrt(dx * dx + dy * dy) * 2;
    const float ang = std::atan2(dy, dx);
    const bool pocket = r > 0.3f && r < 0.7f && std::cos(ang * 4) > 0.3f;
    if (r > 0.88f) return Rgb(200, 35, 30);
    if (pocket) return Rgb(240, 190, 90);
    return r < 0.2f ? Rgb(245, 150, 130) : Rgb(230, 70, 55);
  });
  MeshData m;
  Lathe(m, {{0, -0.007f}, {0.033f, -0.007f, true}, {0.033f, 0.007f, true}, {0, 0.007f}},
        Plain(Rgb(210, 40, 35)), {.segments = 14});
  // The cut faces show the inside.
  for (int side = -1; side <= 1; side += 2) {
    MeshData disc;
    Lathe(disc, {{0, 0}, {0.0329f, 0}}, Textured(Region(0)), {.segments = 14});
    for (size_t i = 0; i < disc.positions.size(); ++i) {
      Vector3& v = disc.positions[i];
      disc.uvs[i] = Vector2(0.25f + v.x / 0.033f * 0.25f, 0.25f + v.z / 0.033f * 0.25f);
      v.y = side * 0.00701f;
      disc.normals[i] = {0, static_cast<float>(side), 0};
    }
    Append(m, disc);
  }
  return OnePart(std::move(m), &atlas);
}

// The sauces squeezed on a bun, painted near white: the ketchup's or the mustard's material
// gives the colour. A blob on a burger, 10 cm across with a lumpy edge and a soft dome.
ModelRecipeResult SauceSplat() {
  MeshData m;
  const std::vector<ProfilePoint> blob = {
      {0, -0.004f}, {0.047f, -0.004f, true}, {0.05f, -0.001f}, {0.03f, 0.004f}, {0, 0.004f}};
  Lathe(m, blob, Plain(Rgb(240, 240, 240)),
        {.segments = 16, .wobble = [](float a, float t) {
           const float lumps = std::sin(a * kDeg2Rad * 7) + 0.5f * std::sin(a * kDeg2Rad * 3 + 1);
           return Vector2(0.9f + 0.065f * lumps, 0.0008f * t * lumps);
         }});
  return OnePart(std::move(m));
}

// A zigzag squeezed along a hot dog, 15 cm: a rope of flattened beads.
ModelRecipeResult SauceLine() {
  MeshData m;
  const int beads = 14;
  for (int i = 0; i <= beads; ++i) {
    const float t = static_cast<float>(i) / beads, x = -0.07f + 0.14f * t;
    const float z = 0.0025f * std::sin(t * kPi * 8), slope = std::cos(t * kPi * 8) * 0.45f;
    const size_t at = m.positions.size();
    Lathe(m, {{0, -0.005f}, {0.0035f, -0.0035f}, {0.005f, 0}, {0.0035f, 0.0035f}, {0, 0.005f}},
          Plain(Shade(Color::White(), 0.9f + 0.08f * (i % 2))), {.segments = 6});
    TransformFrom(m, at, {x, 0, z}, Quaternion::Euler(0, -slope * kRad2Deg, 0), {1.6f, 0.6f, 1.0f});
  }
  return OnePart(std::move(m));
}

}  // namespace

std::vector<MeshRecipe> FoodRecipes() {
  return {{"BurgerBun", BurgerBun}, {"HotdogBun", HotdogBun},     {"Patty", Patty},
          {"Sausage", Sausage},     {"CheddarSlice", Cheddar},    {"LettuceLeaf", Lettuce},
          {"WholeTomato", Tomato},  {"TomatoSlice", TomatoSlice}, {"SauceSplat", SauceSplat},
          {"SauceLine", SauceLine}};
}

}  // namespace diner::tools
