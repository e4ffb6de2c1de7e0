// The customers: one model each, its parts named as the bones of the customer figure
// (content/templates/CustomerFigure.json) and placed where they are, so the animator turns the
// head and swings the arms and legs. Faces, clothes and hair are painted into the model's
// texture: the face on the front of the head, the clothes' pattern on the torso and sleeves.
#include <cmath>

#include "tools/meshes/mesh_recipes.h"
#include "tools/textures/value_noise.h"

namespace diner::tools {

namespace {

enum class HairStyle { Short, Long, Bun, Cap, Beanie, Hood, Brim, Bald };
enum class Eyes { Open, Tired, Wide, None, Hollow };
enum class Mouth { Smile, Flat, Frown, Grin, None };
enum class Pattern { Plain, Plaid, Scrubs, Stripe, Zip, Dress, Coat };

// Who a customer is, as the model shows it: the face painted on the head, the hair or the hat
// over it, the clothes and the build. The height is the figure's scale in its template.
struct Face {
  Color skin;
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  bool beard = false;
};
struct Hair {
  HairStyle style = HairStyle::Short;
  Color color, hat;
};
struct Clothes {
  Color shirt, trousers, shoes;
  Pattern pattern = Pattern::Plain;
  bool shortSleeves = false;
};
struct Build {
  Vector3 torso = {0.4f, 0.5f, 0.22f};
  bool longArms = false;
};
struct Look {
  const char* name;
  Face face;
  Hair hair;
  Clothes clothes;
  Build build;
};

// The face, seen from the front: x to the right of the picture, y down; the head's outline is
// the region's edge.
Color FacePixel(const Face& f, const Hair& h, float x, float y) {
  Color c = f.skin;
  const float ex = std::abs(x - 0.5f), ey = y - 0.47f;
  // A touch of shade toward the edges, so the face reads round.
  c = Shade(c, 1.0f - 0.25f * std::max(0.0f, std::hypot(x - 0.5f, y - 0.5f) * 2 - 0.6f));
  if (h.style != HairStyle::Bald && h.style != HairStyle::Hood &&
      y < 0.2f + 0.04f * std::cos(x * 9))
    c = h.color;  // the hairline
  if (f.beard && y > 0.62f && ex < 0.3f) c = Mix(c, Shade(h.color, 0.8f), 0.7f);
  switch (f.eyes) {
    case Eyes::Open:
    case Eyes::Tired:
    case Eyes::Wide: {
      const float dx = ex - 0.17f;
      const float open = f.eyes == Eyes::Wide ? 0.07f : f.eyes == Eyes::Tired ? 0.03f : 0.05f;
      if (std::abs(dx) < 0.07f && std::abs(ey) < open) c = Rgb(245, 245, 240);
      if (std::abs(dx) < 0.035f && std::abs(ey) < open) c = Rgb(35, 25, 20);
      if (std::abs(dx) < 0.08f && ey > -0.13f && ey < -0.085f)
        c = Shade(h.color, h.style == HairStyle::Bald ? 0.5f : 0.85f);  // brows
      break;
    }
    case Eyes::Hollow:
      if (std::hypot(ex - 0.17f, ey * 0.8f) < 0.08f) c = Rgb(5, 5, 5);
      break;
    case Eyes::None:
      break;
  }
  const float my = y - 0.72f;
  switch (f.mouth) {
    case Mouth::Smile:
      if (ex < 0.12f && std::abs(my + 0.18f * ex * ex * 8 - 0.01f) < 0.02f) c = Rgb(150, 50, 50);
      break;
    case Mouth::Grin:
      if (ex < 0.14f && my > -0.02f && my < 0.03f - ex * 0.2f) c = Rgb(250, 245, 235);
      break;
    case Mouth::Flat:
      if (ex < 0.09f && std::abs(my) < 0.015f) c = Rgb(120, 60, 55);
      break;
    case Mouth::Frown:
      if (ex < 0.1f && std::abs(my - 0.15f * ex * ex * 8) < 0.018f) c = Rgb(120, 50, 50);
      break;
    case Mouth::None:
      break;
  }
  return c;
}

Color ClothPixel(const Clothes& c, Color skin, float x, float y) {
  switch (c.pattern) {
    case Pattern::Plaid: {
      const bool a = static_cast<int>(x * 8) % 2 == 0, b = static_cast<int>(y * 8) % 2 == 0;
      return a && b ? Shade(c.shirt, 0.55f) : a || b ? c.shirt : Shade(c.shirt, 1.25f);
    }
    case Pattern::Scrubs:
      if (y < 0.3f && std::abs(x - 0.5f) < 0.3f - y) return Shade(c.shirt, 0.7f);  // the V neck
      if (x > 0.62f && x < 0.85f && y > 0.3f && y < 0.45f) return Shade(c.shirt, 0.85f);
      return c.shirt;
    case Pattern::Stripe:
      return static_cast<int>(y * 6) % 2 ? c.shirt : Rgb(240, 240, 240);
    case Pattern::Zip:
      if (std::abs(x - 0.5f) < 0.03f) return Rgb(200, 200, 190);
      if (y > 0.55f && y < 0.75f && (std::abs(x - 0.25f) < 0.1f || std::abs(x - 0.75f) < 0.1f))
        return Shade(c.shirt, 0.75f);
      return c.shirt;
    case Pattern::Dress:
      if (y < 0.15f) return skin;
      return Hash(static_cast<int>(x * 10), static_cast<int>(y * 10), 7) > 0.75f
                 ? Rgb(255, 255, 255)
                 : c.shirt;
    case Pattern::Coat:
      if (std::abs(x - 0.5f) < 0.02f || (y < 0.35f && std::abs(x - 0.5f) < 0.35f - y))
        return Shade(c.shirt, 0.6f);
      return Hash(static_cast<int>(x * 4), 3, 2) > 0.5f && std::abs(x - 0.44f) < 0.02f &&
                     std::fmod(y * 5, 1.0f) < 0.2f
                 ? Rgb(30, 30, 30)
                 : c.shirt;
    case Pattern::Plain:
      break;
  }
  return c.shirt;
}

// A unit sphere's profile from the bottom pole to the top one, between two polar angles.
std::vector<ProfilePoint> SphereProfile(float radius, float fromDeg, float toDeg, int steps) {
  std::vector<ProfilePoint> p;
  for (int i = 0; i <= steps; ++i) {
    const float a = (fromDeg + (toDeg - fromDeg) * i / steps) * kDeg2Rad;  // 0 at the bottom
    p.push_back({radius * std::sin(a), -radius * std::cos(a)});
  }
  return p;
}

MeshData Head(const Face& f, const Hair& h) {
  MeshData m;
  const Vector3 size(0.22f, 0.26f, 0.24f);
  // The front half carries the face; its UVs are the face seen straight on.
  MeshData front;
  Lathe(front, SphereProfile(0.5f, 0, 180, 8), Textured(Region(0)),
        {.segments = 8, .startDegrees = 0, .sweepDegrees = 180});
  for (size_t i = 0; i < front.positions.size(); ++i)
    front.uvs[i] = {0.25f - front.positions[i].x * 0.5f, 0.25f - front.positions[i].y * 0.5f};
  Append(m, front);
  Lathe(m, SphereProfile(0.5f, 0, 180, 8),
        Plain(h.style == HairStyle::Bald || h.style == HairStyle::Hood ? f.skin : h.color),
        {.segments = 8, .startDegrees = 180, .sweepDegrees = 180});
  TransformFrom(m, 0, Vector3(), Quaternion::Identity(), size);
  // Ears.
  for (int s = -1; s <= 1; s += 2)
    RoundedBox(m, {0.03f, 0.06f, 0.04f}, 0.012f, Plain(Shade(f.skin, 0.92f)), {s * 0.11f, 0, 0}, 1);
  // Hair and hats sit over the head's top and back: shells of a sphere a little larger than
  // the head (polar angles from the bottom pole), in the hair's colour or the hat's.
  struct Shell {
    float from, to, startDeg, sweep, grow;
    bool hat;
  };
  std::vector<Shell> shells;
  switch (h.style) {
    case HairStyle::Short:
      shells = {{120, 180, 0, 360, 1.06f, false}, {60, 120, 180, 180, 1.05f, false}};
      break;
    case HairStyle::Long:
      shells = {{115, 180, 0, 360, 1.07f, false}, {20, 115, 170, 200, 1.08f, false}};
      break;
    case HairStyle::Bun:
      shells = {{120, 180, 0, 360, 1.06f, false}, {70, 120, 180, 180, 1.05f, false}};
      break;
    case HairStyle::Cap:
      shells = {{60, 120, 180, 180, 1.05f, false}, {110, 180, 0, 360, 1.1f, true}};
      break;
    case HairStyle::Beanie:
      shells = {{100, 180, 0, 360, 1.1f, true}, {60, 100, 180, 180, 1.06f, false}};
      break;
    // Round the back and sides, and over the brow: the face looks out of the opening.
    case HairStyle::Hood:
      shells = {{30, 180, 130, 280, 1.25f, true}, {135, 180, 50, 80, 1.25f, true}};
      break;
    case HairStyle::Brim:
      shells = {{60, 120, 180, 180, 1.05f, false}, {120, 180, 0, 360, 1.08f, true}};
      break;
    case HairStyle::Bald:
      break;
  }
  for (const Shell& sh : shells) {
    const size_t at = m.positions.size();
    Lathe(m, SphereProfile(0.5f, sh.from, sh.to, 5), Plain(sh.hat ? h.hat : h.color),
          {.segments = 10, .startDegrees = sh.startDeg, .sweepDegrees = sh.sweep});
    TransformFrom(m, at, {0, 0.004f, 0}, Quaternion::Identity(), size * sh.grow);
  }
  // What stands out of them: the bun's knot, the cap's peak, the beanie's bobble, the hat's
  // brim and crown.
  if (h.style == HairStyle::Bun)
    Lathe(m, SphereProfile(0.045f, 0, 180, 5), Plain(h.color),
          {.segments = 8, .offset = {0, 0.1f, -0.1f}});
  if (h.style == HairStyle::Cap)
    RoundedBox(m, {0.2f, 0.015f, 0.12f}, 0.006f, Plain(h.hat), {0, 0.065f, 0.15f}, 1);
  if (h.style == HairStyle::Beanie)
    Lathe(m, SphereProfile(0.025f, 0, 180, 4), Plain(Shade(h.hat, 1.2f)),
          {.segments = 6, .offset = {0, 0.15f, 0}});
  if (h.style == HairStyle::Brim) {
    // Worn down to the brows: the brim starts inside the head, so no gap shows under it, and
    // the crown is wider than the head where it sits.
    Lathe(m, {{0.09f, 0.038f}, {0.2f, 0.03f, true}, {0.2f, 0.04f, true}, {0.09f, 0.048f}},
          Plain(h.hat), {.segments = 14});
    Lathe(m, {{0.125f, 0.04f}, {0.115f, 0.155f, true}, {0.08f, 0.165f}, {0, 0.16f}}, Plain(h.hat),
          {.segments = 12});
  }
  return m;
}

MeshData Torso(Color skin, Vector3 size) {
  MeshData m;
  RoundedBox(m, size, 0.05f, Textured(Region(1), Color::White()));
  // Front and back show the pattern; the sides a plain piece of it.
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const Vector4 r = Region(1);
    const float s = 0.5f - m.positions[i].x / size.x, t = 0.5f - m.positions[i].y / size.y;
    if (std::abs(m.normals[i].z) < 0.5f)
      m.uvs[i] = {r.x + 0.02f, r.y + 0.4f};
    else
      m.uvs[i] = {r.x + (r.z - r.x) * std::clamp(s, 0.0f, 1.0f),
                  r.y + (r.w - r.y) * std::clamp(t, 0.0f, 1.0f)};
  }
  // A collar of skin at the neck.
  Lathe(m, {{0.05f, 0}, {0.05f, 0.08f, true}, {0, 0.08f}}, Plain(skin),
        {.segments = 8, .offset = {0, size.y / 2 - 0.02f, 0}});
  return m;
}

MeshData Arm(const Clothes& c, Color skin, float length) {
  MeshData m;
  const float h = length / 2;
  const float cuff = c.shortSleeves ? h * 0.2f : -h * 0.85f;
  Lathe(m, {{0, h}, {0.05f, h - 0.04f}, {0.05f, cuff, true}, {0, cuff}},
        Textured(Region(1), Color::White()), {.segments = 8});
  for (size_t i = 0; i < m.uvs.size(); ++i)
    m.uvs[i] = {0.55f + 0.4f * m.uvs[i].x * 0, 0.1f + (h - m.positions[i].y) / length * 0.3f};
  if (c.shortSleeves)
    Lathe(m, {{0, cuff}, {0.04f, cuff}, {0.038f, -h, true}, {0, -h}}, Plain(skin), {.segments = 8});
  else
    Lathe(m, {{0, cuff}, {0.053f, cuff}, {0.053f, -h, true}, {0, -h}}, Plain(Shade(c.shirt, 0.85f)),
          {.segments = 8});
  return m;
}

MeshData Hand(Color skin) {
  MeshData m;
  RoundedBox(m, {0.07f, 0.09f, 0.05f}, 0.022f, Plain(skin));
  RoundedBox(m, {0.025f, 0.045f, 0.025f}, 0.01f, Plain(skin), {0, 0.0f, 0.03f}, 1);
  return m;
}

MeshData Leg(const Clothes& c, float length) {
  MeshData m;
  const float h = length / 2;
  Lathe(m, {{0, -h + 0.06f}, {0.06f, -h + 0.06f, true}, {0.065f, h - 0.05f}, {0.06f, h}, {0, h}},
        Plain(c.trousers), {.segments = 8});
  RoundedBox(m, {0.11f, 0.07f, 0.2f}, 0.03f, Plain(c.shoes), {0, -h + 0.035f, 0.04f}, 1);
  return m;
}

MeshData Hips(const Clothes& c) {
  MeshData m;
  RoundedBox(m, {0.34f, 0.16f, 0.2f}, 0.04f, Plain(c.trousers));
  RoundedBox(m, {0.35f, 0.035f, 0.21f}, 0.012f, Plain(Shade(c.trousers, 0.5f)), {0, 0.06f, 0}, 1);
  return m;
}

MeshData Nose(Color skin) {
  MeshData m;
  RoundedBox(m, {0.035f, 0.05f, 0.04f}, 0.015f, Plain(Shade(skin, 0.95f)), Vector3(), 1);
  return m;
}

// The figure's bones and their places, as content/templates/CustomerFigure.json sets them.
ModelRecipeResult Person(const Look& k) {
  Atlas atlas;
  atlas.Fill(0, [&k](float x, float y) { return FacePixel(k.face, k.hair, x, y); });
  atlas.Fill(1, [&k](float x, float y) { return ClothPixel(k.clothes, k.face.skin, x, y); });
  atlas.Fill(2, [&k](float x, float y) {
    return Shade(k.hair.color,
                 0.85f + 0.3f * Hash(static_cast<int>(x * 32), static_cast<int>(y * 8), 5));
  });
  ModelRecipeResult model;
  auto add = [&](const char* name, int parent, Vector3 at, MeshData mesh) {
    FixWinding(mesh);
    model.nodes.push_back({name, parent, at, Quaternion::Identity(), std::move(mesh)});
    return static_cast<int>(model.nodes.size() - 1);
  };
  const Color skin = k.face.skin;
  const bool longArms = k.build.longArms;
  const int hips = add("Hips", -1, {0, 0.95f, 0}, Hips(k.clothes));
  const int spine = add("Spine", hips, {0, 0.06f, 0}, {});
  add("Torso", spine, {0, 0.26f, 0}, Torso(skin, k.build.torso));
  const int head = add("Head", spine, {0, 0.62f, 0}, Head(k.face, k.hair));
  add("Nose", head, {0, -0.01f, 0.12f}, Nose(skin));
  for (int side = 0; side < 2; ++side) {
    const float x = side ? 0.25f : -0.25f;
    const int shoulder = add(side ? "ShoulderR" : "ShoulderL", spine, {x, 0.47f, 0}, {});
    add(side ? "ArmR" : "ArmL", shoulder, {0, -0.28f, 0},
        Arm(k.clothes, skin, longArms ? 0.75f : 0.6f));
    add(side ? "HandR" : "HandL", shoulder, {0, longArms ? -0.68f : -0.6f, 0}, Hand(skin));
    const int leg = add(side ? "LegR" : "LegL", hips, {side ? 0.1f : -0.1f, -0.04f, 0}, {});
    add(side ? "LegMeshR" : "LegMeshL", leg, {0, -0.43f, 0}, Leg(k.clothes, 0.86f));
  }
  model.texture = atlas.image();
  return model;
}

const Color kSkinTan = Rgb(200, 150, 110), kSkin = Rgb(235, 190, 160),
            kSkinPale = Rgb(245, 215, 200);

// The customers of the story: face; hair style, hair and hat colours; shirt, trousers, shoes,
// the shirt's pattern and short sleeves; build.
const Look kPeople[] = {
    {"Trucker",
     {.skin = kSkinTan, .mouth = Mouth::Grin, .beard = true},
     {HairStyle::Cap, Rgb(90, 60, 40), Rgb(200, 40, 40)},
     {Rgb(180, 40, 40), Rgb(50, 70, 120), Rgb(70, 45, 30), Pattern::Plaid},
     {.torso = {0.5f, 0.55f, 0.3f}}},
    {"Nurse",
     {.skin = kSkinPale, .eyes = Eyes::Tired, .mouth = Mouth::Flat},
     {HairStyle::Bun, Rgb(60, 40, 30), Rgb(250, 250, 250)},
     {Rgb(60, 160, 160), Rgb(50, 140, 140), Rgb(240, 240, 240), Pattern::Scrubs, true}},
    {"Kid",
     {.skin = kSkin, .eyes = Eyes::Wide},
     {HairStyle::Short, Rgb(160, 100, 50)},
     {Rgb(240, 200, 40), Rgb(80, 110, 160), Rgb(200, 40, 40), Pattern::Stripe, true}},
    {"Hitchhiker",
     {.skin = kSkinTan, .eyes = Eyes::Tired, .mouth = Mouth::Flat, .beard = true},
     {HairStyle::Beanie, Rgb(150, 120, 70), Rgb(180, 80, 40)},
     {Rgb(100, 110, 60), Rgb(110, 90, 70), Rgb(60, 50, 40), Pattern::Zip}},
    {"CoupleHim",
     {.skin = kSkin, .mouth = Mouth::Grin},
     {HairStyle::Short, Rgb(40, 30, 25)},
     {Rgb(240, 240, 235), Rgb(60, 60, 70), Rgb(30, 30, 30)}},
    {"CoupleHer",
     {.skin = kSkinPale},
     {HairStyle::Long, Rgb(200, 150, 60)},
     {Rgb(230, 120, 150), Rgb(230, 120, 150), Rgb(250, 250, 250), Pattern::Dress, true},
     {.torso = {0.36f, 0.48f, 0.2f}}},
    // Too tall (its template's scale), arms too long, no eyes, a mouth that does not move.
    {"Stranger",
     {.skin = Rgb(200, 205, 200), .eyes = Eyes::None, .mouth = Mouth::Flat},
     {HairStyle::Hood, Rgb(10, 10, 10), Rgb(18, 18, 20)},
     {Rgb(20, 20, 22), Rgb(15, 15, 17), Rgb(10, 10, 10), Pattern::Coat},
     {.torso = {0.36f, 0.6f, 0.2f}, .longArms = true}},
    {"LastCustomer",
     {.skin = Rgb(215, 205, 190), .eyes = Eyes::Tired, .mouth = Mouth::Frown},
     {HairStyle::Brim, Rgb(180, 180, 180), Rgb(70, 65, 60)},
     {Rgb(110, 110, 115), Rgb(60, 60, 65), Rgb(30, 25, 20), Pattern::Coat}},
    {"Regular",
     {.skin = kSkin},
     {HairStyle::Short, Rgb(60, 45, 30)},
     {Rgb(90, 120, 170), Rgb(70, 60, 50), Rgb(40, 30, 20)}},
};

ModelRecipeResult WindowFace() {
  // The face at the window: a pale head with black holes for eyes and no mouth, that never
  // moves.
  const Face face{.skin = Rgb(225, 230, 225), .eyes = Eyes::Hollow, .mouth = Mouth::None};
  const Hair hair{.style = HairStyle::Bald, .color = Rgb(10, 10, 10)};
  Atlas atlas;
  atlas.Fill(0, [&](float x, float y) { return FacePixel(face, hair, x, y); });
  MeshData m = Head(face, hair);
  TransformFrom(m, 0, Vector3(), Quaternion::Identity(), {1.1f, 1.35f, 1});
  return OnePart(std::move(m), &atlas);
}

// What the customers carry and wear over their clothes, one part each, modelled about the
// centre of the box it replaces (the kid's backpack, the hitchhiker's pack, the nurse's bag,
// the couple's scarf); the whole model lays them side by side.
ModelRecipeResult CustomerGear() {
  Atlas atlas;
  // The scarf's knit: cream with red bands, a stitch in every other texel.
  atlas.Fill(0, [](float x, float y) {
    const Color knit = static_cast<int>(y * 8) % 3 == 0 ? Rgb(190, 50, 45) : Rgb(235, 225, 200);
    return (static_cast<int>(x * 32) + static_cast<int>(y * 32)) % 2 ? Shade(knit, 0.88f) : knit;
  });
  // Canvas: a woven grain.
  atlas.Fill(1, [](float x, float y) {
    return Shade(Color::White(),
                 0.85f + 0.15f * Hash(static_cast<int>(x * 32), static_cast<int>(y * 16), 8));
  });
  const Paint canvasRed = Textured(Region(1), Rgb(200, 45, 45)),
              canvasBrown = Textured(Region(1), Rgb(125, 95, 60));
  const Color strap = Rgb(35, 32, 30), buckle = Rgb(200, 170, 90);

  MeshData backpack;  // 28 x 32 x 12 cm, the kid's back toward +Z
  RoundedBox(backpack, {0.28f, 0.3f, 0.1f}, 0.035f, canvasRed, {0, -0.01f, 0.01f}, 1);
  RoundedBox(backpack, {0.2f, 0.13f, 0.03f}, 0.012f, Textured(Region(1), Rgb(160, 30, 35)),
             {0, -0.07f, -0.045f}, 1);
  RoundedBox(backpack, {0.17f, 0.008f, 0.008f}, 0.002f, Plain(Rgb(240, 200, 40)),
             {0, -0.005f, -0.058f}, 1);
  RoundedBox(backpack, {0.06f, 0.02f, 0.02f}, 0.006f, Plain(strap), {0, 0.15f, 0.01f}, 1);
  for (int side = -1; side <= 1; side += 2)
    RoundedBox(backpack, {0.035f, 0.3f, 0.012f}, 0.004f, Plain(strap), {side * 0.08f, 0, 0.054f},
               1);

  MeshData pack;  // 34 x 50 x 18 cm: a frame pack with a bedroll strapped on top
  RoundedBox(pack, {0.3f, 0.38f, 0.16f}, 0.04f, canvasBrown, {0, -0.06f, 0}, 1);
  RoundedBox(pack, {0.22f, 0.12f, 0.04f}, 0.015f, Textured(Region(1), Rgb(100, 75, 48)),
             {0, -0.13f, -0.08f}, 1);
  const size_t roll = pack.positions.size();
  Lathe(pack, {{0, -0.17f}, {0.05f, -0.165f, true}, {0.05f, 0.165f, true}, {0, 0.17f}},
        Plain(Rgb(70, 95, 70)), {.segments = 10});
  TransformFrom(pack, roll, {0, 0.2f, 0}, Quaternion::Euler(0, 0, 90));
  for (float x : {-0.09f, 0.09f}) {
    RoundedBox(pack, {0.02f, 0.105f, 0.105f}, 0.01f, Plain(strap), {x, 0.2f, 0}, 1);
    RoundedBox(pack, {0.03f, 0.4f, 0.01f}, 0.003f, Plain(strap), {x, -0.06f, 0.085f}, 1);
  }
  RoundedBox(pack, {0.03f, 0.02f, 0.012f}, 0.003f, Plain(buckle), {0, -0.1f, -0.102f}, 1);

  MeshData bag;  // 8 x 30 x 25 cm at the nurse's hip, its strap rising over the shoulder
  RoundedBox(bag, {0.07f, 0.2f, 0.25f}, 0.025f, Plain(Rgb(95, 60, 45)), {0, -0.05f, 0}, 1);
  RoundedBox(bag, {0.074f, 0.08f, 0.23f}, 0.01f, Plain(Rgb(75, 45, 35)), {0, 0.02f, 0}, 1);
  RoundedBox(bag, {0.08f, 0.025f, 0.03f}, 0.004f, Plain(buckle), {0, -0.01f, 0}, 1);
  for (int side = -1; side <= 1; side += 2)
    RoundedBox(bag, {0.012f, 0.1f, 0.02f}, 0.004f, Plain(strap), {0, 0.1f, side * 0.09f}, 1);

  MeshData scarf;  // 26 cm round and 6 cm deep: a wound knit ring and the end hanging in front
  // Round the outside and back down the inside, so the ring is closed where the neck goes.
  Lathe(scarf,
        {{0.09f, -0.02f, true},
         {0.12f, -0.03f},
         {0.13f, 0},
         {0.12f, 0.03f},
         {0.09f, 0.02f, true},
         {0.085f, 0},
         {0.09f, -0.02f, true}},
        Textured(Region(0)), {.segments = 12, .wobble = [](float a, float) {
                                return Vector2(1 + 0.03f * std::sin(a * kDeg2Rad * 5),
                                               0.004f * std::cos(a * kDeg2Rad * 3));
                              }});
  const size_t tail = scarf.positions.size();
  RoundedBox(scarf, {0.07f, 0.16f, 0.02f}, 0.008f, Textured(Region(0)), {0, -0.09f, 0}, 1);
  TransformFrom(scarf, tail, {0.03f, 0, 0.12f}, Quaternion::Euler(8, 0, -10));

  ModelRecipeResult model;
  float x = -0.5f;
  for (auto& [name, mesh] : std::initializer_list<std::pair<const char*, MeshData*>>{
           {"Backpack", &backpack}, {"Pack", &pack}, {"Bag", &bag}, {"Scarf", &scarf}}) {
    FixWinding(*mesh);
    model.nodes.push_back({name, -1, {x, 0, 0}, Quaternion::Identity(), std::move(*mesh)});
    x += 0.33f;
  }
  model.texture = atlas.image();
  return model;
}

}  // namespace

std::vector<MeshRecipe> PeopleRecipes() {
  std::vector<MeshRecipe> all;
  for (const Look& look : kPeople)
    all.push_back({look.name, [&look] { return Person(look); }});
  all.push_back({"WindowFace", WindowFace});
  all.push_back({"CustomerGear", CustomerGear});
  return all;
}

}  // namespace diner::tools
