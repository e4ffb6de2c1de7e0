// What the kitchen is made of: bottles, cups, the knife, packages, bins, the grill and the
// coffee machine. Sizes match the objects' colliders.
#include <cmath>

#include "tools/meshes/mesh_recipes.h"
#include "tools/textures/value_noise.h"

namespace diner::tools {

namespace {

const Color kSteel = Rgb(175, 180, 188), kDark = Rgb(40, 40, 44);

// Chrome: a bright band between darker ones, as a polished tube catches a lamp.
Color Chrome(float y) {
  const float band = 0.5f + 0.5f * std::cos(y * kPi * 3);
  return Mix(Rgb(90, 95, 105), Rgb(235, 240, 245), band);
}

ModelRecipeResult SauceBottle(Color body, const char* label, Color ink) {
  Atlas atlas;
  atlas.Fill(0, [body](float, float y) {
    return y > 0.35f && y < 0.7f ? Rgb(245, 240, 225) : Shade(body, 0.9f + 0.1f * y);
  });
  atlas.Text(0, 2, 14, label, ink);
  MeshData m;
  Lathe(m,
        {{0, -0.09f},
         {0.027f, -0.09f, true},
         {0.03f, -0.084f},
         {0.03f, 0.05f},
         {0.026f, 0.07f},
         {0.015f, 0.085f},
         {0.012f, 0.09f, true},
         {0, 0.09f}},
        Textured(Region(0)), {.segments = 14});
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult KetchupBottle() {
  return SauceBottle(Rgb(200, 30, 30), "KETCHUP", Rgb(200, 30, 30));
}
ModelRecipeResult MustardBottle() {
  return SauceBottle(Rgb(235, 190, 30), "MUSTARD", Rgb(150, 90, 20));
}

ModelRecipeResult BottleCap() {
  // A ridged cap and its pointed nozzle.
  MeshData m;
  Lathe(m,
        {{0, -0.015f},
         {0.011f, -0.015f, true},
         {0.011f, 0.012f, true},
         {0.006f, 0.015f, true},
         {0.0025f, 0.035f, true},
         {0, 0.035f}},
        Plain(Color::White()), {.segments = 10});
  return OnePart(std::move(m));
}

ModelRecipeResult Cup() {
  // A paper cup: tapered, a rolled rim, hollow, a printed band.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    if (y > 0.3f && y < 0.55f)
      return std::fmod(x * 8, 1.0f) < 0.5f ? Rgb(170, 40, 35) : Rgb(120, 70, 40);
    return Rgb(245, 242, 232);
  });
  MeshData m;
  Lathe(m,
        {{0, -0.05f},
         {0.03f, -0.05f, true},
         {0.04f, 0.046f},
         {0.041f, 0.05f, true},
         {0.038f, 0.05f, true},
         {0.028f, -0.046f, true},
         {0, -0.046f}},
        Textured(Region(0)), {.segments = 16});
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult CupLid() {
  // A snap-on lid: a raised rim and a sip slot.
  MeshData m;
  Lathe(m,
        {{0, -0.006f},
         {0.043f, -0.006f, true},
         {0.043f, 0.002f},
         {0.04f, 0.006f, true},
         {0.036f, 0.004f, true},
         {0.03f, 0.0045f},
         {0, 0.005f}},
        Plain(Rgb(250, 250, 250)), {.segments = 16});
  RoundedBox(m, {0.012f, 0.002f, 0.004f}, 0, Plain(kDark), {0, 0.0055f, 0.025f}, 0);
  return OnePart(std::move(m));
}

ModelRecipeResult CoffeeCapsule() {
  // A pod: a cone of coloured aluminium under a foil lid with a rim.
  MeshData m;
  Lathe(m,
        {{0, -0.015f},
         {0.009f, -0.015f, true},
         {0.018f, 0.01f},
         {0.02f, 0.012f, true},
         {0.02f, 0.015f, true},
         {0, 0.015f}},
        Plain(Rgb(150, 40, 110)), {.segments = 12});
  return OnePart(std::move(m));
}

ModelRecipeResult KnifeBlade() {
  // A chef's knife blade along +Z: straight spine, the edge curving up to the tip.
  MeshData m;
  std::vector<Vector2> outline;
  // Outline in the blade's plane (x of the outline is the knife's z, y its y), convex.
  outline = {{-0.08f, -0.016f}, {0.03f, -0.016f}, {0.065f, -0.01f},
             {0.08f, 0.012f},   {0.08f, 0.016f},  {-0.08f, 0.016f}};
  Extrude(m, outline, 0.004f, Plain(Rgb(205, 210, 218)));
  TransformFrom(m, 0, Vector3(), Quaternion::Euler(0, -90, 0));
  return OnePart(std::move(m));
}

ModelRecipeResult KnifeHandle() {
  MeshData m;
  RoundedBox(m, {0.022f, 0.028f, 0.1f}, 0.007f, Plain(Rgb(70, 45, 30)));
  for (float z : {-0.03f, 0.0f, 0.03f})
    RoundedBox(m, {0.023f, 0.006f, 0.006f}, 0.002f, Plain(kSteel), {0, 0, z}, 1);
  return OnePart(std::move(m));
}

ModelRecipeResult Plate() {
  MeshData m;
  Lathe(m,
        {{0, -0.01f},
         {0.07f, -0.01f, true},
         {0.085f, -0.004f},
         {0.12f, 0.008f},
         {0.12f, 0.01f, true},
         {0.112f, 0.01f, true},
         {0.08f, -0.002f},
         {0, -0.003f}},
        Plain(Rgb(245, 245, 240)), {.segments = 20});
  return OnePart(std::move(m));
}

ModelRecipeResult Mug() {
  MeshData m;
  Lathe(m,
        {{0, -0.05f},
         {0.038f, -0.05f, true},
         {0.04f, -0.045f},
         {0.04f, 0.05f, true},
         {0.035f, 0.05f, true},
         {0.035f, -0.042f, true},
         {0, -0.042f}},
        Plain(Rgb(240, 235, 225)), {.segments = 14});
  return OnePart(std::move(m));
}

ModelRecipeResult MugHandle() {
  // A loop: half a ring turned about Z.
  MeshData ring;
  for (int i = 0; i <= 6; ++i) {
    const float a = -kPi / 2 + kPi * i / 6;
    MeshData bead;
    Lathe(bead, {{0, -0.004f}, {0.006f, -0.003f}, {0.006f, 0.003f}, {0, 0.004f}},
          Plain(Rgb(240, 235, 225)), {.segments = 6});
    TransformFrom(bead, 0, {0.012f * std::cos(a) - 0.006f, 0.025f * std::sin(a), 0},
                  Quaternion::Euler(0, 0, a * kRad2Deg));
    Append(ring, bead);
  }
  return OnePart(std::move(ring));
}

ModelRecipeResult TinCan() {
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    if (y < 0.15f || y > 0.85f) return Chrome(y * 4);
    return y > 0.4f && y < 0.6f ? Rgb(245, 235, 200) : Mix(Rgb(40, 110, 60), Rgb(30, 80, 45), x);
  });
  atlas.Text(0, 4, 14, "BEANS", Rgb(40, 110, 60));
  MeshData m;
  Lathe(m,
        {{0, -0.055f},
         {0.035f, -0.055f, true},
         {0.0375f, -0.05f},
         {0.0375f, 0.05f},
         {0.035f, 0.055f, true},
         {0, 0.055f}},
        Textured(Region(0)), {.segments = 14});
  return OnePart(std::move(m), &atlas);
}

// A cardboard box with its own printed label on the front and the back.
ModelRecipeResult PackageBox(Vector3 size, const char* label, Color stripe) {
  Atlas atlas;
  atlas.Fill(0, [stripe](float x, float y) {
    const float n = Fractal(static_cast<int>(x * 32), static_cast<int>(y * 32), 32, 4, 13);
    Color c = Shade(Rgb(170, 125, 78), 0.9f + 0.15f * n);
    if (y > 0.62f && y < 0.82f) c = stripe;
    if (x < 0.04f || x > 0.96f || y < 0.04f || y > 0.96f) c = Shade(c, 0.8f);
    return c;
  });
  atlas.Text(0, 2, 6, label, Rgb(30, 25, 20));
  atlas.Fill(1, [](float x, float y) {
    const float n = Fractal(static_cast<int>(x * 32), static_cast<int>(y * 32), 32, 4, 14);
    return Shade(Rgb(160, 118, 72), 0.9f + 0.15f * n);
  });
  MeshData m;
  // Sides in plain cardboard, the label faces (facing ±Z) printed.
  RoundedBox(m, size, 0.006f, Textured(Region(1)));
  for (size_t i = 0; i < m.positions.size(); ++i)
    if (std::abs(m.normals[i].z) > 0.7f) {
      const Vector4 r = Region(0);
      const float s = m.positions[i].x / size.x + 0.5f, t = 0.5f - m.positions[i].y / size.y;
      m.uvs[i] = {r.x + (r.z - r.x) * (m.normals[i].z > 0 ? 1 - s : s), r.y + (r.w - r.y) * t};
    }
  return OnePart(std::move(m), &atlas);
}

#define DINER_BOX(NAME, SX, SY, SZ, LABEL, STRIPE)  \
  ModelRecipeResult NAME() {                        \
    return PackageBox({SX, SY, SZ}, LABEL, STRIPE); \
  }
DINER_BOX(PattyBox, 0.3f, 0.2f, 0.3f, "PATTY", Rgb(190, 60, 60))
DINER_BOX(BurgerBunBox, 0.3f, 0.2f, 0.3f, "BUNS", Rgb(220, 160, 70))
DINER_BOX(HotdogBunBox, 0.3f, 0.2f, 0.3f, "ROLLS", Rgb(230, 190, 110))
DINER_BOX(CheddarBox, 0.3f, 0.2f, 0.3f, "CHEESE", Rgb(240, 190, 40))
DINER_BOX(LettuceBox, 0.3f, 0.2f, 0.3f, "GREENS", Rgb(100, 170, 70))
DINER_BOX(CupBox, 0.2f, 0.2f, 0.2f, "CUPS", Rgb(240, 240, 235))
DINER_BOX(CapsuleBox, 0.2f, 0.2f, 0.2f, "PODS", Rgb(150, 40, 110))
DINER_BOX(LidBox, 0.2f, 0.2f, 0.2f, "LIDS", Rgb(200, 200, 200))
DINER_BOX(KnifeBox, 0.2f, 0.2f, 0.2f, "KNIFE", Rgb(140, 150, 165))
DINER_BOX(PackBox, 0.2f, 0.2f, 0.2f, "FRANKS", Rgb(200, 100, 80))
DINER_BOX(TomatoBox, 0.2f, 0.2f, 0.2f, "TOMATO", Rgb(210, 50, 40))
#undef DINER_BOX

ModelRecipeResult HotdogPackage() {
  // A sealed tray of franks: clear film over a printed card.
  Atlas atlas;
  atlas.Fill(0, [](float, float y) { return y < 0.5f ? Rgb(200, 40, 40) : Rgb(245, 220, 70); });
  atlas.Text(0, 2, 4, "FRANKS", Color::White());
  MeshData m;
  RoundedBox(m, {0.2f, 0.06f, 0.13f}, 0.01f, Textured(Region(0), Color{1, 1, 1, 1}));
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult Bin(Color body) {
  // A ribbed kitchen bin with a lip.
  MeshData m;
  Lathe(m,
        {{0, -0.25f},
         {0.19f, -0.25f, true},
         {0.2f, -0.24f},
         {0.21f, 0.23f},
         {0.215f, 0.25f, true},
         {0.2f, 0.25f, true},
         {0.19f, -0.23f, true},
         {0, -0.23f}},
        Plain(body),
        {.segments = 16, .wobble = [](float a, float t) {
           return Vector2(t > 0.1f && t < 0.45f ? 1 + 0.015f * std::cos(a * kDeg2Rad * 16) : 1, 0);
         }});
  return OnePart(std::move(m));
}
ModelRecipeResult GarbageCan() {
  return Bin(Rgb(60, 90, 70));
}
ModelRecipeResult TrashCan() {
  return Bin(Rgb(90, 90, 95));
}

ModelRecipeResult BinLid() {
  MeshData m;
  Lathe(m,
        {{0, -0.01f},
         {0.22f, -0.01f, true},
         {0.22f, 0.0f},
         {0.12f, 0.01f},
         {0.03f, 0.012f, true},
         {0.03f, 0.03f, true},
         {0, 0.03f}},
        Plain(kSteel), {.segments = 16});
  return OnePart(std::move(m));
}

ModelRecipeResult Grill() {
  // The flat-top: a steel plate with raised grates and a grease trough at the front.
  MeshData m;
  RoundedBox(m, {0.7f, 0.02f, 0.5f}, 0.004f, Plain(Rgb(70, 70, 74)), {0, -0.01f, 0}, 1);
  for (int i = 0; i < 9; ++i)
    RoundedBox(m, {0.64f, 0.012f, 0.018f}, 0.004f, Plain(Rgb(35, 33, 32)),
               {0, 0.006f, -0.2f + 0.05f * i}, 1);
  RoundedBox(m, {0.7f, 0.02f, 0.03f}, 0.005f, Plain(kSteel), {0, 0.0f, 0.24f}, 1);
  return OnePart(std::move(m));
}

ModelRecipeResult CuttingBoard() {
  // The board a burger is built on: butcher block with a juice groove round its top, 40 cm
  // square and 2 cm thick as its collider.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const Color wood = GluedStripsAt(x, y, 8, 31);
    const float edge = std::min(std::min(x, 1 - x), std::min(y, 1 - y));
    return edge > 0.06f && edge < 0.09f ? Shade(wood, 0.6f) : wood;
  });
  atlas.Fill(1, [](float x, float y) { return GluedStripsAt(x, y, 8, 31); });
  MeshData m;
  RoundedBox(m, {0.4f, 0.02f, 0.4f}, 0.005f, Textured(Region(1)), Vector3(), 1);
  PrintTop(m, 0, {0.4f, 0.4f}, Region(0));
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult HotdogTray() {
  // The steel pan a hot dog is put together in: a brushed floor where the box's top was, and a
  // low rim standing above it.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const Color brushed = Shade(kSteel, 0.85f + 0.15f * Hash(3, static_cast<int>(y * 32), 4));
    return std::fmod(x * 6, 1.0f) < 0.04f ? Shade(brushed, 0.75f) : brushed;
  });
  const Vector3 size(0.7f, 0.02f, 0.35f);
  const float rim = 0.012f;
  MeshData m;
  RoundedBox(m, size, 0.004f, Textured(Region(0)), Vector3(), 1);
  PrintTop(m, 0, {size.x, size.z}, Region(0));
  for (int side = -1; side <= 1; side += 2) {
    RoundedBox(m, {size.x, 0.008f, rim}, 0.003f, Plain(Chrome(0.2f)),
               {0, 0.012f, side * (size.z - rim) / 2}, 1);
    RoundedBox(m, {rim, 0.008f, size.z - 2 * rim}, 0.003f, Plain(Chrome(0.2f)),
               {side * (size.x - rim) / 2, 0.012f, 0}, 1);
  }
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult DripTray() {
  // The coffee machine's drip tray under the spout: a dark pan with a chrome grille the cup
  // stands on, its top where the box it replaces had its top.
  MeshData m;
  RoundedBox(m, {0.16f, 0.008f, 0.16f}, 0.003f, Plain(kDark), {0, -0.001f, 0}, 1);
  for (int i = 0; i < 6; ++i)
    RoundedBox(m, {0.14f, 0.007f, 0.012f}, 0.002f, Plain(Chrome(0.4f)),
               {0, 0.0015f, -0.0625f + 0.025f * i}, 1);
  return OnePart(std::move(m));
}

ModelRecipeResult GrillFloorPlate() {
  // The steel tread plate on the floor before the grill: raised diamonds in rows, a rivet at
  // each corner; 1.4 by 0.8 m and 1 cm thick as its collider.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    // The diamonds keep their shape on the plate, which is 1.75 times wider than deep.
    const float u = x * 14, v = y * 8 + (static_cast<int>(u) % 2) * 0.5f;
    const float du = std::abs(std::fmod(u, 1.0f) - 0.5f), dv = std::abs(std::fmod(v, 1.0f) - 0.5f);
    const Color steel =
        Shade(kSteel, 0.7f + 0.1f * Hash(static_cast<int>(x * 32), static_cast<int>(y * 32), 12));
    return du * 0.6f + dv < 0.22f ? Shade(steel, 1.25f) : steel;
  });
  const Vector3 size(1.4f, 0.01f, 0.8f);
  MeshData m;
  RoundedBox(m, size, 0.003f, Textured(Region(0)), Vector3(), 1);
  PrintTop(m, 0, {size.x, size.z}, Region(0));
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sz = -1; sz <= 1; sz += 2)
      Lathe(m, {{0, 0.005f}, {0.012f, 0.005f, true}, {0.009f, 0.008f}, {0, 0.0085f}},
            Plain(Shade(kSteel, 0.9f)), {.segments = 6, .offset = {sx * 0.66f, 0, sz * 0.36f}});
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult CoffeeMachineBody() {
  // A boxy espresso machine: dark body, chrome panel, a capsule hatch on top.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    Color c = Mix(Rgb(50, 50, 56), Rgb(30, 30, 34), y);
    if (x > 0.2f && x < 0.8f && y > 0.2f && y < 0.45f) c = Chrome(y * 6);
    return c;
  });
  atlas.Text(0, 8, 24, "JAVA", Rgb(230, 200, 120));
  MeshData m;
  RoundedBox(m, {0.3f, 0.5f, 0.32f}, 0.025f, Textured(Region(0)));
  RoundedBox(m, {0.2f, 0.02f, 0.2f}, 0.006f, Plain(Chrome(0.3f)), {0, 0.255f, 0}, 1);
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult CoffeeMachineHead() {
  // The group head and its spout.
  MeshData m;
  RoundedBox(m, {0.1f, 0.08f, 0.12f}, 0.015f, Plain(Rgb(60, 60, 66)));
  Lathe(m, {{0, -0.07f}, {0.008f, -0.07f, true}, {0.012f, -0.04f}, {0, -0.04f}}, Plain(kSteel),
        {.segments = 8});
  return OnePart(std::move(m));
}

}  // namespace

std::vector<MeshRecipe> KitchenRecipes() {
  return {{"KetchupBottle", KetchupBottle},
          {"MustardBottle", MustardBottle},
          {"BottleCap", BottleCap},
          {"Cup", Cup},
          {"SipLid", CupLid},
          {"CoffeePod", CoffeeCapsule},
          {"KnifeBlade", KnifeBlade},
          {"KnifeHandle", KnifeHandle},
          {"Plate", Plate},
          {"Mug", Mug},
          {"MugHandle", MugHandle},
          {"TinCan", TinCan},
          {"HotdogPackage", HotdogPackage},
          {"PattyBox", PattyBox},
          {"BurgerBunBox", BurgerBunBox},
          {"HotdogBunBox", HotdogBunBox},
          {"CheddarBox", CheddarBox},
          {"LettuceBox", LettuceBox},
          {"CupBox", CupBox},
          {"CapsuleBox", CapsuleBox},
          {"LidBox", LidBox},
          {"KnifeBox", KnifeBox},
          {"PackBox", PackBox},
          {"TomatoBox", TomatoBox},
          {"GarbageCan", GarbageCan},
          {"TrashCan", TrashCan},
          {"BinLid", BinLid},
          {"Grill", Grill},
          {"CoffeeMachineBody", CoffeeMachineBody},
          {"CoffeeMachineHead", CoffeeMachineHead},
          {"CuttingBoard", CuttingBoard},
          {"HotdogTray", HotdogTray},
          {"DripTray", DripTray},
          {"GrillFloorPlate", GrillFloorPlate}};
}

}  // namespace diner::tools
