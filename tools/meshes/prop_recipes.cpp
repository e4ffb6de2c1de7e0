// The diner's furniture and story props: counters, stools, the phone, the clock, the fuse box,
// the gift, the cookbook, notes, the bell, the lamps and the sign. Sizes match the colliders
// and the boxes they replace; wall props face +Z, out of the wall.
#include <cmath>

#include "tools/meshes/mesh_recipes.h"
#include "tools/textures/value_noise.h"

namespace diner::tools {

namespace {

const Color kChrome = Rgb(200, 205, 212), kRed = Rgb(170, 30, 35), kCream = Rgb(240, 230, 205);

ModelRecipeResult Counter(Vector3 size) {
  // A diner counter: a red front under a chrome trim and a pale top with a rounded edge.
  MeshData m;
  const float top = 0.05f;
  RoundedBox(m, {size.x - 0.04f, size.y - top, size.z - 0.04f}, 0.02f, Plain(kRed),
             {0, -top / 2, 0}, 1, 0.6f);
  RoundedBox(m, {size.x, top, size.z}, 0.02f, Plain(kCream), {0, size.y / 2 - top / 2, 0}, 1,
             0.35f);
  RoundedBox(m, {size.x - 0.02f, 0.03f, size.z - 0.02f}, 0.012f, Plain(kChrome),
             {0, size.y / 2 - top - 0.02f, 0}, 1);
  RoundedBox(m, {size.x - 0.06f, 0.06f, size.z - 0.06f}, 0.01f, Plain(Rgb(30, 30, 30)),
             {0, -size.y / 2 + 0.03f, 0}, 1);
  return OnePart(std::move(m));
}
ModelRecipeResult FrontCounter() {
  return Counter({4.7f, 0.9f, 0.8f});
}
ModelRecipeResult SideCounter() {
  return Counter({0.8f, 0.9f, 2.4f});
}

ModelRecipeResult Stool() {
  // A chrome pedestal with a red cushion, origin on the floor.
  MeshData m;
  Lathe(m,
        {{0, 0},
         {0.2f, 0, true},
         {0.2f, 0.02f, true},
         {0.04f, 0.05f, true},
         {0.03f, 0.62f, true},
         {0, 0.62f}},
        Plain(kChrome), {.segments = 12});
  Lathe(m, {{0, 0.62f}, {0.19f, 0.62f, true}, {0.2f, 0.66f}, {0.18f, 0.72f}, {0, 0.73f}},
        Plain(kRed), {.segments = 14});
  RoundedBox(m, {0.3f, 0.02f, 0.02f}, 0.008f, Plain(kChrome), {0, 0.25f, 0}, 1);
  return OnePart(std::move(m));
}

ModelRecipeResult Booth() {
  // A two-seat booth bench with a tall back, origin on the floor, the seat facing +Z.
  MeshData m;
  RoundedBox(m, {1.2f, 0.42f, 0.5f}, 0.03f, Plain(Rgb(120, 25, 30)), {0, 0.21f, 0}, 1);
  RoundedBox(m, {1.2f, 0.12f, 0.5f}, 0.05f, Plain(kRed), {0, 0.46f, 0.02f}, 1);
  RoundedBox(m, {1.2f, 0.75f, 0.14f}, 0.05f, Plain(kRed), {0, 0.85f, -0.2f}, 1);
  RoundedBox(m, {1.22f, 0.03f, 0.16f}, 0.012f, Plain(kChrome), {0, 1.23f, -0.2f}, 1);
  return OnePart(std::move(m));
}

ModelRecipeResult BoothTable() {
  MeshData m;
  RoundedBox(m, {1.1f, 0.04f, 0.7f}, 0.02f, Plain(kCream), {0, 0.74f, 0}, 1);
  RoundedBox(m, {1.12f, 0.02f, 0.72f}, 0.008f, Plain(kChrome), {0, 0.715f, 0}, 1);
  Lathe(m,
        {{0, 0},
         {0.25f, 0, true},
         {0.25f, 0.02f, true},
         {0.04f, 0.04f, true},
         {0.04f, 0.7f, true},
         {0, 0.7f}},
        Plain(kChrome), {.segments = 12});
  return OnePart(std::move(m));
}

ModelRecipeResult Phone() {
  // A wall phone: a cream body with a dial, its handset on the hook, a coiled cord.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f, r = std::sqrt(dx * dx + dy * dy);
    const float ang = std::atan2(dy, dx);
    if (r > 0.3f && r < 0.42f && std::fmod(ang + kPi, kPi / 5) < 0.3f) return Rgb(40, 40, 40);
    return r < 0.46f ? Rgb(230, 225, 210) : kCream;
  });
  MeshData m;
  RoundedBox(m, {0.16f, 0.24f, 0.07f}, 0.025f, Plain(kCream), {0, -0.02f, -0.025f}, 1);
  MeshData dial;
  Lathe(dial, {{0, 0}, {0.045f, 0, true}, {0.045f, 0.008f, true}, {0, 0.008f}}, Textured(Region(0)),
        {.segments = 16});
  for (size_t i = 0; i < dial.positions.size(); ++i)
    dial.uvs[i] = {0.25f + dial.positions[i].x / 0.045f * 0.22f,
                   0.25f - dial.positions[i].z / 0.045f * 0.22f};
  TransformFrom(dial, 0, {0, -0.05f, 0.01f}, Quaternion::Euler(90, 0, 0));
  Append(m, dial);
  // The handset: two cups joined by a curved grip, lying across the top.
  RoundedBox(m, {0.05f, 0.2f, 0.04f}, 0.018f, Plain(Rgb(225, 215, 195)), {0, 0.1f, 0.03f}, 1);
  for (float y : {0.0f, 0.2f})
    Lathe(m, {{0, -0.02f}, {0.03f, -0.02f, true}, {0.032f, 0.01f}, {0.02f, 0.02f}, {0, 0.02f}},
          Plain(Rgb(225, 215, 195)), {.segments = 10, .offset = {0, y, 0.045f}});
  for (int i = 0; i < 8; ++i)
    Lathe(m, {{0, -0.006f}, {0.008f, 0}, {0, 0.006f}}, Plain(Rgb(200, 190, 170)),
          {.segments = 6, .offset = {0.06f, -0.02f - 0.012f * i, 0.02f + 0.004f * (i % 2)}});
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult Clock() {
  // A round wall clock: a chrome rim round a printed face. The hands are parts of their own,
  // so a scene can turn them.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f, r = std::sqrt(dx * dx + dy * dy) * 2;
    const float ang = std::atan2(dy, dx);
    if (r > 0.8f && r < 0.93f && std::fmod(ang + 2 * kPi + 0.13f, kPi / 6) < 0.26f)
      return Rgb(30, 30, 30);
    return Rgb(245, 242, 230);
  });
  atlas.Text(0, 11, 9, "EAT", kRed);
  ModelRecipeResult model;
  MeshData body;
  Lathe(body,
        {{0, -0.03f},
         {0.2f, -0.03f, true},
         {0.2f, 0.02f},
         {0.185f, 0.03f, true},
         {0.17f, 0.022f, true}},
        Plain(kChrome), {.segments = 20});
  MeshData face;
  Lathe(face, {{0.171f, 0.02f}, {0, 0.02f}}, Textured(Region(0)), {.segments = 20});
  for (size_t i = 0; i < face.positions.size(); ++i)
    face.uvs[i] = {0.25f - face.positions[i].x / 0.171f * 0.25f,
                   0.25f - face.positions[i].z / 0.171f * 0.25f};
  Append(body, face);
  TransformFrom(body, 0, Vector3(), Quaternion::Euler(90, 0, 0));
  FixWinding(body);
  model.nodes.push_back({"Body", -1, Vector3(), Quaternion::Identity(), std::move(body)});
  for (int hand = 0; hand < 2; ++hand) {
    MeshData m;
    const float len = hand ? 0.15f : 0.1f, w = hand ? 0.008f : 0.012f;
    Extrude(m, {{-w, -0.02f}, {w, -0.02f}, {w * 0.5f, len}, {-w * 0.5f, len}}, 0.004f,
            Plain(Rgb(20, 20, 20)));
    FixWinding(m);
    model.nodes.push_back({hand ? "MinuteHand" : "HourHand",
                           0,
                           {0, 0, 0.025f + 0.004f * hand},
                           Quaternion::Identity(),
                           std::move(m)});
  }
  model.texture = atlas.image();
  return model;
}

ModelRecipeResult FuseBox() {
  // A grey steel panel with a warning label and a small red lamp beside the lever.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const float n = Fractal(static_cast<int>(x * 32), static_cast<int>(y * 32), 32, 4, 23);
    Color c = Shade(Rgb(130, 135, 130), 0.85f + 0.2f * n);
    if (y > 0.08f && y < 0.3f && x > 0.1f && x < 0.9f) c = Rgb(235, 200, 40);
    return c;
  });
  atlas.Text(0, 4, 4, "POWER", Rgb(20, 20, 20));
  MeshData m;
  RoundedBox(m, {0.4f, 0.5f, 0.1f}, 0.015f, Textured(Region(0)), Vector3(), 1);
  for (int i = 0; i < 4; ++i)
    RoundedBox(m, {0.05f, 0.08f, 0.02f}, 0.005f, Plain(Rgb(40, 40, 40)),
               {-0.13f + 0.07f * i, -0.1f, 0.055f}, 1);
  MeshData lamp;
  Lathe(lamp, {{0, 0}, {0.012f, 0}, {0.012f, 0.01f}, {0, 0.014f}}, Plain(Rgb(255, 60, 40)),
        {.segments = 8});
  TransformFrom(lamp, 0, {-0.14f, 0.05f, 0.05f}, Quaternion::Euler(90, 0, 0));
  Append(m, lamp);
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult FuseLever() {
  // The main switch: a black pivot block and a red-knobbed handle standing up from the pivot at
  // the origin, a part of its own so the fuse box can turn it.
  ModelRecipeResult model;
  MeshData base;
  RoundedBox(base, {0.05f, 0.07f, 0.03f}, 0.008f, Plain(Rgb(30, 30, 30)), {0, 0, -0.015f}, 1);
  FixWinding(base);
  model.nodes.push_back({"Base", -1, Vector3(), Quaternion::Identity(), std::move(base)});
  MeshData handle;
  RoundedBox(handle, {0.018f, 0.13f, 0.018f}, 0.006f, Plain(Rgb(180, 180, 185)), {0, 0.065f, 0}, 1);
  RoundedBox(handle, {0.05f, 0.035f, 0.035f}, 0.012f, Plain(Rgb(200, 30, 30)), {0, 0.13f, 0}, 1);
  FixWinding(handle);
  model.nodes.push_back({"Handle", -1, Vector3(), Quaternion::Identity(), std::move(handle)});
  return model;
}

ModelRecipeResult Gift() {
  // A wrapped box with a ribbon both ways and a bow.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    if (std::abs(x - 0.5f) < 0.08f || std::abs(y - 0.5f) < 0.08f) return Rgb(240, 200, 60);
    return ((static_cast<int>(x * 8) + static_cast<int>(y * 8)) % 2) ? Rgb(150, 30, 40)
                                                                     : Rgb(180, 40, 50);
  });
  MeshData m;
  RoundedBox(m, {0.3f, 0.2f, 0.3f}, 0.008f, Textured(Region(0)), Vector3(), 1);
  for (int side = -1; side <= 1; side += 2) {
    MeshData loop;
    Lathe(loop, {{0, -0.02f}, {0.03f, -0.01f}, {0.03f, 0.01f}, {0, 0.02f}},
          Plain(Rgb(240, 200, 60)), {.segments = 8});
    TransformFrom(loop, 0, {side * 0.035f, 0.12f, 0}, Quaternion::Euler(0, 0, side * 40.0f),
                  {1, 0.6f, 0.5f});
    Append(m, loop);
  }
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult Cookbook() {
  // A hardback lying flat: a printed cover round a block of pages.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    Color c = Rgb(40, 90, 120);
    if (y > 0.18f && y < 0.42f) c = kCream;
    if (x < 0.08f) c = Rgb(25, 60, 85);
    return c;
  });
  atlas.Text(0, 5, 7, "DINER", Rgb(170, 30, 35));
  atlas.Text(0, 3, 18, "RECIPES", Rgb(240, 230, 205));
  MeshData m;
  RoundedBox(m, {0.3f, 0.05f, 0.22f}, 0.004f, Textured(Region(0)), Vector3(), 1);
  // The cover prints on the top face only; the other faces show cloth.
  for (size_t i = 0; i < m.positions.size(); ++i)
    if (m.normals[i].y > 0.7f)
      m.uvs[i] = {0.5f * (m.positions[i].x / 0.3f + 0.5f),
                  0.5f * (0.5f - m.positions[i].z / 0.22f)};
    else
      m.uvs[i] = {0.02f, 0.02f};
  RoundedBox(m, {0.29f, 0.042f, 0.205f}, 0.002f, Plain(Rgb(245, 240, 225)), {0.004f, 0, 0.006f}, 1);
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult StickyNote() {
  // A yellow square with a few scribbled lines, curled at its lower edge.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const int line = static_cast<int>(y * 8);
    const bool ink = line >= 2 && line <= 5 && std::fmod(y * 8, 1.0f) < 0.25f && x > 0.12f &&
                     x < 0.5f + 0.38f * Hash(line, 0, 4);
    return ink ? Rgb(40, 50, 120) : Rgb(250, 230, 90);
  });
  MeshData m;
  RoundedBox(m, {0.12f, 0.12f, 0.004f}, 0, Textured(Region(0)), Vector3(), 0);
  for (Vector3& v : m.positions)
    if (v.y < -0.03f) v.z += 0.002f + (-0.03f - v.y) * 0.15f;
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult ServiceBell() {
  // A chrome dome on a black base with its plunger.
  MeshData m;
  Lathe(m, {{0, -0.04f}, {0.06f, -0.04f, true}, {0.06f, -0.03f, true}, {0, -0.03f}},
        Plain(Rgb(25, 25, 25)), {.segments = 14});
  Lathe(m, {{0.055f, -0.03f}, {0.05f, -0.01f}, {0.035f, 0.015f}, {0.012f, 0.028f}, {0, 0.03f}},
        Plain(Rgb(230, 200, 110)), {.segments = 14});
  Lathe(m,
        {{0, 0.028f},
         {0.004f, 0.028f, true},
         {0.004f, 0.036f, true},
         {0.008f, 0.036f, true},
         {0.008f, 0.04f, true},
         {0, 0.04f}},
        Plain(kChrome), {.segments = 8});
  return OnePart(std::move(m));
}

ModelRecipeResult LampShade() {
  // An enamel dish shade, green outside, white inside, on a short stem.
  MeshData m;
  Lathe(m,
        {{0.18f, -0.06f},
         {0.12f, 0.0f},
         {0.04f, 0.05f},
         {0.015f, 0.06f, true},
         {0.015f, 0.4f, true},
         {0, 0.4f}},
        Plain(Rgb(50, 100, 70)), {.segments = 14});
  Lathe(m, {{0, 0.045f}, {0.03f, 0.045f}, {0.11f, -0.002f}, {0.17f, -0.058f}},
        Plain(Rgb(240, 235, 220)), {.segments = 14});
  return OnePart(std::move(m));
}

ModelRecipeResult Bulb() {
  MeshData m;
  std::vector<ProfilePoint> p;
  for (int i = 0; i <= 8; ++i) {
    const float a = kPi * i / 8;
    p.push_back({0.07f * std::sin(a), -0.05f * std::cos(a)});
  }
  Lathe(m, p, Plain(Color::White()), {.segments = 10});
  return OnePart(std::move(m));
}

ModelRecipeResult NeonSign() {
  // The roadside sign: a dark board with the name in tubes, facing +Z and -Z.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const bool edge = x < 0.04f || x > 0.96f || y < 0.1f || y > 0.9f;
    return edge ? Rgb(255, 120, 140) : Rgb(40, 20, 30);
  });
  atlas.Text(0, 3, 4, "DINER", Rgb(255, 90, 110), 1);
  atlas.Text(0, 7, 16, "EAT", Rgb(120, 230, 255), 2);
  MeshData m;
  RoundedBox(m, {1.6f, 0.5f, 0.1f}, 0.03f, Textured(Region(0)), Vector3(), 1);
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult RestroomDoor() {
  // A wooden door leaf with a kick plate and a sign, its face along X as the door stands.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) { return WoodAt(x, y, 3); });
  atlas.Fill(1, [](float, float) { return Rgb(230, 225, 210); });
  atlas.Text(1, 2, 6, "REST", Rgb(30, 30, 30));
  atlas.Text(1, 2, 14, "ROOM", Rgb(30, 30, 30));
  MeshData m;
  RoundedBox(m, {0.05f, 2.1f, 1.0f}, 0.01f, Textured(Region(0)), Vector3(), 1);
  MeshData sign;
  RoundedBox(sign, {0.01f, 0.16f, 0.2f}, 0, Textured(Region(1)), Vector3(), 0);
  TransformFrom(sign, 0, {-0.03f, 0.45f, 0}, Quaternion::Identity());
  Append(m, sign);
  RoundedBox(m, {0.06f, 0.2f, 0.9f}, 0.005f, Plain(kChrome), {0, -0.9f, 0}, 1);
  Lathe(m, {{0, -0.02f}, {0.02f, -0.02f, true}, {0.02f, 0.02f, true}, {0, 0.02f}}, Plain(kChrome),
        {.segments = 8, .offset = {0, 0, 0.4f}});
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult CupboardBody() {
  // A wooden kitchen cupboard standing on a dark toe kick; its door is a model of its own.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) { return WoodAt(x, y, 5); });
  MeshData m;
  RoundedBox(m, {0.6f, 0.94f, 0.8f}, 0.012f, Textured(Region(0)), {0, 0.03f, 0});
  RoundedBox(m, {0.56f, 0.06f, 0.76f}, 0.005f, Plain(Rgb(35, 28, 22)), {0.01f, -0.47f, 0});
  return OnePart(std::move(m), &atlas);
}

// A cupboard door's face: a raised panel in a frame, a dark groove between them.
void PaintPanelDoor(Atlas& atlas, int region, int seed) {
  atlas.Fill(region, [seed](float x, float y) {
    const bool frame = x < 0.12f || x > 0.88f || y < 0.1f || y > 0.9f;
    const bool groove = !frame && (x < 0.16f || x > 0.84f || y < 0.14f || y > 0.86f);
    const Color c = WoodAt(x, y, seed);
    return groove ? Shade(c, 0.6f) : frame ? Shade(c, 1.1f) : c;
  });
}

// A brass knob standing out of a door along -X from `at`.
void AddKnob(MeshData& m, Vector3 at) {
  MeshData knob;
  Lathe(knob,
        {{0, 0}, {0.008f, 0.0f}, {0.006f, 0.02f}, {0.014f, 0.03f}, {0.012f, 0.04f}, {0, 0.042f}},
        Plain(Rgb(210, 170, 80)), {.segments = 8});
  TransformFrom(knob, 0, at, Quaternion::Euler(0, 0, 90));
  Append(m, knob);
}

ModelRecipeResult CupboardDoor() {
  // The door leaf, its face toward -X as it hangs: a raised panel in a frame, a brass knob at
  // the free edge (+Z).
  Atlas atlas;
  PaintPanelDoor(atlas, 0, 8);
  MeshData m;
  RoundedBox(m, {0.03f, 0.9f, 0.76f}, 0.006f, Textured(Region(0)));
  AddKnob(m, {-0.015f, 0.05f, 0.32f});
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult KitchenCabinet(float width, float depth, bool frontToMinusX) {
  // A base cabinet of the kitchen: a row of panel doors with brass knobs in a wooden body on a
  // dark toe kick, under a steel work top; the box it replaces, its origin at the centre, its
  // doors toward +Z (or -X, the tool table's, toward the room).
  Atlas atlas;
  PaintPanelDoor(atlas, 0, 12);
  atlas.Fill(1, [](float x, float y) { return Shade(WoodAt(x, y, 12), 0.85f); });
  MeshData m;
  RoundedBox(m, {width, 0.78f, depth - 0.02f}, 0.01f, Textured(Region(1)), {0, 0.02f, -0.01f}, 1);
  RoundedBox(m, {width, 0.04f, depth}, 0.008f, Plain(Rgb(185, 190, 196)), {0, 0.43f, 0}, 1, 0.5f);
  RoundedBox(m, {width - 0.04f, 0.08f, depth - 0.08f}, 0.005f, Plain(Rgb(35, 28, 22)),
             {0, -0.41f, -0.02f}, 1);
  const int doors = std::max(1, static_cast<int>(std::lround(width / 0.5f)));
  const float leaf = width / doors;
  for (int i = 0; i < doors; ++i) {
    const float x = -width / 2 + leaf * (i + 0.5f);
    const size_t door = m.positions.size();
    RoundedBox(m, {0.02f, 0.7f, leaf - 0.015f}, 0.005f, Textured(Region(0)));
    // Knobs meet at the middle of each pair of doors, at the top of the leaf.
    AddKnob(m, {-0.01f, 0.27f, (i % 2 ? -1 : 1) * (leaf / 2 - 0.05f)});
    TransformFrom(m, door, {x, 0.02f, depth / 2 - 0.01f}, Quaternion::Euler(0, 90, 0));
  }
  if (frontToMinusX) TransformFrom(m, 0, Vector3(), Quaternion::Euler(0, -90, 0));
  return OnePart(std::move(m), &atlas);
}
ModelRecipeResult ToolTable() {
  return KitchenCabinet(1.9f, 0.8f, true);
}
ModelRecipeResult PantryCabinetWide() {
  return KitchenCabinet(1.4f, 0.5f, false);
}
ModelRecipeResult PantryCabinet() {
  return KitchenCabinet(1.0f, 0.5f, false);
}

ModelRecipeResult WallShelf() {
  // The shelf the cookbook stands on: a wooden plank on two black iron brackets.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) { return WoodAt(y * 0.25f, x, 21); });
  MeshData m;
  RoundedBox(m, {1.2f, 0.04f, 0.25f}, 0.008f, Textured(Region(0)), Vector3(), 1);
  for (float x : {-0.45f, 0.45f}) {
    RoundedBox(m, {0.025f, 0.14f, 0.012f}, 0.003f, Plain(Rgb(30, 30, 32)), {x, -0.09f, -0.115f}, 1);
    RoundedBox(m, {0.025f, 0.012f, 0.2f}, 0.003f, Plain(Rgb(30, 30, 32)), {x, -0.026f, -0.02f}, 1);
    const size_t brace = m.positions.size();
    RoundedBox(m, {0.02f, 0.17f, 0.01f}, 0.003f, Plain(Rgb(30, 30, 32)));
    TransformFrom(m, brace, {x, -0.085f, -0.05f}, Quaternion::Euler(-45, 0, 0));
  }
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult SignPole() {
  // The road sign's steel pole, 3.2 m, on a concrete foot.
  MeshData m;
  Lathe(m, {{0, -1.6f}, {0.06f, -1.6f, true}, {0.06f, 1.6f, true}, {0, 1.6f}}, Plain(kChrome),
        {.segments = 10});
  Lathe(m, {{0, -1.6f}, {0.16f, -1.6f, true}, {0.14f, -1.48f, true}, {0, -1.48f}},
        Plain(Rgb(150, 148, 140)), {.segments = 10});
  return OnePart(std::move(m));
}

}  // namespace

std::vector<MeshRecipe> PropRecipes() {
  return {{"FrontCounter", FrontCounter},
          {"SideCounter", SideCounter},
          {"Stool", Stool},
          {"Booth", Booth},
          {"BoothTable", BoothTable},
          {"Phone", Phone},
          {"Clock", Clock},
          {"FuseBox", FuseBox},
          {"FuseLever", FuseLever},
          {"Gift", Gift},
          {"Cookbook", Cookbook},
          {"StickyNote", StickyNote},
          {"ServiceBell", ServiceBell},
          {"DishShade", LampShade},
          {"Bulb", Bulb},
          {"RoadSign", NeonSign},
          {"RestroomDoor", RestroomDoor},
          {"CupboardBody", CupboardBody},
          {"CupboardDoor", CupboardDoor},
          {"ToolTable", ToolTable},
          {"PantryCabinetWide", PantryCabinetWide},
          {"PantryCabinet", PantryCabinet},
          {"WallShelf", WallShelf},
          {"SignPole", SignPole}};
}

}  // namespace diner::tools
