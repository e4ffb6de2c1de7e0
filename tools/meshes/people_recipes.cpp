// The customers: one model each, its parts named as the bones of the customer figure
// (content/templates/CustomerFigure.json) and placed where they are, so the animator turns the
// head and swings the arms and legs. Faces, clothes and hair are painted into the model's
// texture: the face on the front of the head, the clothes' pattern on the torso and sleeves.
#include <cmath>

#include "tools/meshes/mesh_recipes.h"
#include "tools/textures/value_noise.h"

namespace diner::tools {

namespace {

enum class Hair { Short, Long, Bun, Cap, Beanie, Hood, Brim, Bald };
enum class Eyes { Open, Tired, Wide, None, Hollow };
enum class Mouth { Smile, Flat, Frown, Grin, None };
enum class Pattern { Plain, Plaid, Scrubs, Stripe, Zip, Dress, Coat };

struct Look {
  Color skin, shirt, sleeve, trousers, shoes, hair, hat;
  Hair hairStyle = Hair::Short;
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  Pattern pattern = Pattern::Plain;
  bool shortSleeves = false, beard = false, longArms = false;
};

// The face, seen from the front: x to the right of the picture, y down; the head's outline is
// the region's edge.
Color FacePixel(const Look& k, float x, float y) {
  Color c = k.skin;
  const float ex = std::abs(x - 0.5f), ey = y - 0.47f;
  // A touch of shade toward the edges, so the face reads round.
  c = Shade(c, 1.0f - 0.25f * std::max(0.0f, std::hypot(x - 0.5f, y - 0.5f) * 2 - 0.6f));
  if (k.hairStyle != Hair::Bald && k.hairStyle != Hair::Hood && y < 0.2f + 0.04f * std::cos(x * 9))
    c = k.hair;  // the hairline
  if (k.beard && y > 0.62f && ex < 0.3f) c = Mix(c, Shade(k.hair, 0.8f), 0.7f);
  switch (k.eyes) {
    case Eyes::Open:
    case Eyes::Tired:
    case Eyes::Wide: {
      const float dx = ex - 0.17f;
      const float h = k.eyes == Eyes::Wide ? 0.07f : k.eyes == Eyes::Tired ? 0.03f : 0.05f;
      if (std::abs(dx) < 0.07f && std::abs(ey) < h) c = Rgb(245, 245, 240);
      if (std::abs(dx) < 0.035f && std::abs(ey) < h) c = Rgb(35, 25, 20);
      if (std::abs(dx) < 0.08f && ey > -0.13f && ey < -0.085f)
        c = Shade(k.hair, k.hairStyle == Hair::Bald ? 0.5f : 0.85f);  // brows
      break;
    }
    case Eyes::Hollow:
      if (std::hypot(ex - 0.17f, ey * 0.8f) < 0.08f) c = Rgb(5, 5, 5);
      break;
    case Eyes::None:
      break;
  }
  const float my = y - 0.72f;
  switch (k.mouth) {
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

Color ClothPixel(const Look& k, float x, float y) {
  switch (k.pattern) {
    case Pattern::Plaid: {
      const bool a = static_cast<int>(x * 8) % 2 == 0, b = static_cast<int>(y * 8) % 2 == 0;
      return a && b ? Shade(k.shirt, 0.55f) : a || b ? k.shirt : Shade(k.shirt, 1.25f);
    }
    case Pattern::Scrubs:
      if (y < 0.3f && std::abs(x - 0.5f) < 0.3f - y) return Shade(k.shirt, 0.7f);  // the V neck
      if (x > 0.62f && x < 0.85f && y > 0.3f && y < 0.45f) return Shade(k.shirt, 0.85f);
      return k.shirt;
    case Pattern::Stripe:
      return static_cast<int>(y * 6) % 2 ? k.shirt : Rgb(240, 240, 240);
    case Pattern::Zip:
      if (std::abs(x - 0.5f) < 0.03f) return Rgb(200, 200, 190);
      if (y > 0.55f && y < 0.75f && (std::abs(x - 0.25f) < 0.1f || std::abs(x - 0.75f) < 0.1f))
        return Shade(k.shirt, 0.75f);
      return k.shirt;
    case Pattern::Dress:
      if (y < 0.15f) return k.skin;
      return Hash(static_cast<int>(x * 10), static_cast<int>(y * 10), 7) > 0.75f
                 ? Rgb(255, 255, 255)
                 : k.shirt;
    case Pattern::Coat:
      if (std::abs(x - 0.5f) < 0.02f || (y < 0.35f && std::abs(x - 0.5f) < 0.35f - y))
        return Shade(k.shirt, 0.6f);
      return Hash(static_cast<int>(x * 4), 3, 2) > 0.5f && std::abs(x - 0.44f) < 0.02f &&
                     std::fmod(y * 5, 1.0f) < 0.2f
                 ? Rgb(30, 30, 30)
                 : k.shirt;
    case Pattern::Plain:
      break;
  }
  return k.shirt;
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

MeshData Head(const Look& k) {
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
        Plain(k.hairStyle == Hair::Bald || k.hairStyle == Hair::Hood ? k.skin : k.hair),
        {.segments = 8, .startDegrees = 180, .sweepDegrees = 180});
  TransformFrom(m, 0, Vector3(), Quaternion::Identity(), size);
  // Ears.
  for (int s = -1; s <= 1; s += 2)
    RoundedBox(m, {0.03f, 0.06f, 0.04f}, 0.012f, Plain(Shade(k.skin, 0.92f)), {s * 0.11f, 0, 0}, 1);
  // Hair and hats sit over the head's top and back.
  auto shell = [&](float from, float to, float startDeg, float sweep, float grow, Color c) {
    const size_t at = m.positions.size();
    Lathe(m, SphereProfile(0.5f, from, to, 5), Plain(c),
          {.segments = 10, .startDegrees = startDeg, .sweepDegrees = sweep});
    TransformFrom(m, at, {0, 0.004f, 0}, Quaternion::Identity(), size * grow);
  };
  switch (k.hairStyle) {
    case Hair::Short:
      shell(120, 180, 0, 360, 1.06f, k.hair);
      shell(60, 120, 180, 180, 1.05f, k.hair);
      break;
    case Hair::Long:
      shell(115, 180, 0, 360, 1.07f, k.hair);
      shell(20, 115, 170, 200, 1.08f, k.hair);
      break;
    case Hair::Bun:
      shell(120, 180, 0, 360, 1.06f, k.hair);
      shell(70, 120, 180, 180, 1.05f, k.hair);
      Lathe(m, SphereProfile(0.045f, 0, 180, 5), Plain(k.hair),
            {.segments = 8, .offset = {0, 0.1f, -0.1f}});
      break;
    case Hair::Cap:
      shell(60, 120, 180, 180, 1.05f, k.hair);
      shell(110, 180, 0, 360, 1.1f, k.hat);
      RoundedBox(m, {0.2f, 0.015f, 0.12f}, 0.006f, Plain(k.hat), {0, 0.065f, 0.15f}, 1);
      break;
    case Hair::Beanie:
      shell(100, 180, 0, 360, 1.1f, k.hat);
      shell(60, 100, 180, 180, 1.06f, k.hair);
      Lathe(m, SphereProfile(0.025f, 0, 180, 4), Plain(Shade(k.hat, 1.2f)),
            {.segments = 6, .offset = {0, 0.15f, 0}});
      break;
    case Hair::Hood:
      // Round the back and sides, and over the brow: the face looks out of the opening.
      shell(30, 180, 130, 280, 1.25f, k.hat);
      shell(135, 180, 50, 80, 1.25f, k.hat);
      break;
    case Hair::Brim:
      shell(60, 120, 180, 180, 1.05f, k.hair);
      shell(120, 180, 0, 360, 1.08f, k.hat);
      // Worn down to the brows: the brim starts inside the head, so no gap shows under it,
      // and the crown is wider than the head where it sits.
      Lathe(m, {{0.09f, 0.038f}, {0.2f, 0.03f, true}, {0.2f, 0.04f, true}, {0.09f, 0.048f}},
            Plain(k.hat), {.segments = 14});
      Lathe(m, {{0.125f, 0.04f}, {0.115f, 0.155f, true}, {0.08f, 0.165f}, {0, 0.16f}}, Plain(k.hat),
            {.segments = 12});
      break;
    case Hair::Bald:
      break;
  }
  return m;
}

MeshData Torso(const Look& k, Vector3 size) {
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
  Lathe(m, {{0.05f, 0}, {0.05f, 0.08f, true}, {0, 0.08f}}, Plain(k.skin),
        {.segments = 8, .offset = {0, size.y / 2 - 0.02f, 0}});
  (void)k;
  return m;
}

MeshData Arm(const Look& k, float length) {
  MeshData m;
  const float h = length / 2;
  const float cuff = k.shortSleeves ? h * 0.2f : -h * 0.85f;
  Lathe(m, {{0, h}, {0.05f, h - 0.04f}, {0.05f, cuff, true}, {0, cuff}},
        Textured(Region(1), Color::White()), {.segments = 8});
  for (size_t i = 0; i < m.uvs.size(); ++i)
    m.uvs[i] = {0.55f + 0.4f * m.uvs[i].x * 0, 0.1f + (h - m.positions[i].y) / length * 0.3f};
  if (k.shortSleeves)
    Lathe(m, {{0, cuff}, {0.04f, cuff}, {0.038f, -h, true}, {0, -h}}, Plain(k.skin),
          {.segments = 8});
  else
    Lathe(m, {{0, cuff}, {0.053f, cuff}, {0.053f, -h, true}, {0, -h}},
          Plain(Shade(k.sleeve, 0.85f)), {.segments = 8});
  return m;
}

MeshData Hand(const Look& k) {
  MeshData m;
  RoundedBox(m, {0.07f, 0.09f, 0.05f}, 0.022f, Plain(k.skin));
  RoundedBox(m, {0.025f, 0.045f, 0.025f}, 0.01f, Plain(k.skin), {0, 0.0f, 0.03f}, 1);
  return m;
}

MeshData Leg(const Look& k, float length) {
  MeshData m;
  const float h = length / 2;
  Lathe(m, {{0, -h + 0.06f}, {0.06f, -h + 0.06f, true}, {0.065f, h - 0.05f}, {0.06f, h}, {0, h}},
        Plain(k.trousers), {.segments = 8});
  RoundedBox(m, {0.11f, 0.07f, 0.2f}, 0.03f, Plain(k.shoes), {0, -h + 0.035f, 0.04f}, 1);
  return m;
}

MeshData Hips(const Look& k) {
  MeshData m;
  RoundedBox(m, {0.34f, 0.16f, 0.2f}, 0.04f, Plain(k.trousers));
  RoundedBox(m, {0.35f, 0.035f, 0.21f}, 0.012f, Plain(Shade(k.trousers, 0.5f)), {0, 0.06f, 0}, 1);
  return m;
}

MeshData Nose(const Look& k) {
  MeshData m;
  RoundedBox(m, {0.035f, 0.05f, 0.04f}, 0.015f, Plain(Shade(k.skin, 0.95f)), Vector3(), 1);
  return m;
}

// The figure's bones and their places, as content/templates/CustomerFigure.json sets them.
ModelRecipeResult Person(const Look& k, Vector3 torso = {0.4f, 0.5f, 0.22f}) {
  Atlas atlas;
  atlas.Fill(0, [&k](float x, float y) { return FacePixel(k, x, y); });
  atlas.Fill(1, [&k](float x, float y) { return ClothPixel(k, x, y); });
  atlas.Fill(2, [&k](float x, float y) {
    return Shade(k.hair, 0.85f + 0.3f * Hash(static_cast<int>(x * 32), static_cast<int>(y * 8), 5));
  });
  ModelRecipeResult model;
  auto add = [&](const char* name, int parent, Vector3 at, MeshData mesh) {
    FixWinding(mesh);
    model.nodes.push_back({name, parent, at, Quaternion::Identity(), std::move(mesh)});
    return static_cast<int>(model.nodes.size() - 1);
  };
  const int hips = add("Hips", -1, {0, 0.95f, 0}, Hips(k));
  const int spine = add("Spine", hips, {0, 0.06f, 0}, {});
  add("Torso", spine, {0, 0.26f, 0}, Torso(k, torso));
  const int head = add("Head", spine, {0, 0.62f, 0}, Head(k));
  add("Nose", head, {0, -0.01f, 0.12f}, Nose(k));
  for (int side = 0; side < 2; ++side) {
    const float x = side ? 0.25f : -0.25f;
    const int shoulder = add(side ? "ShoulderR" : "ShoulderL", spine, {x, 0.47f, 0}, {});
    add(side ? "ArmR" : "ArmL", shoulder, {0, -0.28f, 0}, Arm(k, k.longArms ? 0.75f : 0.6f));
    add(side ? "HandR" : "HandL", shoulder, {0, k.longArms ? -0.68f : -0.6f, 0}, Hand(k));
    const int leg = add(side ? "LegR" : "LegL", hips, {side ? 0.1f : -0.1f, -0.04f, 0}, {});
    add(side ? "LegMeshR" : "LegMeshL", leg, {0, -0.43f, 0}, Leg(k, 0.86f));
  }
  model.texture = atlas.image();
  return model;
}

const Color kSkinTan = Rgb(200, 150, 110), kSkin = Rgb(235, 190, 160),
            kSkinPale = Rgb(245, 215, 200);

ModelRecipeResult Trucker() {
  return Person({.skin = kSkinTan,
                 .shirt = Rgb(180, 40, 40),
                 .sleeve = Rgb(180, 40, 40),
                 .trousers = Rgb(50, 70, 120),
                 .shoes = Rgb(70, 45, 30),
                 .hair = Rgb(90, 60, 40),
                 .hat = Rgb(200, 40, 40),
                 .hairStyle = Hair::Cap,
                 .mouth = Mouth::Grin,
                 .pattern = Pattern::Plaid,
                 .beard = true},
                {0.5f, 0.55f, 0.3f});
}

ModelRecipeResult Nurse() {
  return Person({.skin = kSkinPale,
                 .shirt = Rgb(60, 160, 160),
                 .sleeve = Rgb(60, 160, 160),
                 .trousers = Rgb(50, 140, 140),
                 .shoes = Rgb(240, 240, 240),
                 .hair = Rgb(60, 40, 30),
                 .hat = Rgb(250, 250, 250),
                 .hairStyle = Hair::Bun,
                 .eyes = Eyes::Tired,
                 .mouth = Mouth::Flat,
                 .pattern = Pattern::Scrubs,
                 .shortSleeves = true});
}

ModelRecipeResult Kid() {
  return Person({.skin = kSkin,
                 .shirt = Rgb(240, 200, 40),
                 .sleeve = Rgb(240, 200, 40),
                 .trousers = Rgb(80, 110, 160),
                 .shoes = Rgb(200, 40, 40),
                 .hair = Rgb(160, 100, 50),
                 .hairStyle = Hair::Short,
                 .eyes = Eyes::Wide,
                 .mouth = Mouth::Smile,
                 .pattern = Pattern::Stripe,
                 .shortSleeves = true});
}

ModelRecipeResult Hitchhiker() {
  return Person({.skin = kSkinTan,
                 .shirt = Rgb(100, 110, 60),
                 .sleeve = Rgb(100, 110, 60),
                 .trousers = Rgb(110, 90, 70),
                 .shoes = Rgb(60, 50, 40),
                 .hair = Rgb(150, 120, 70),
                 .hat = Rgb(180, 80, 40),
                 .hairStyle = Hair::Beanie,
                 .eyes = Eyes::Tired,
                 .mouth = Mouth::Flat,
                 .pattern = Pattern::Zip,
                 .beard = true});
}

ModelRecipeResult CoupleHim() {
  return Person({.skin = kSkin,
                 .shirt = Rgb(240, 240, 235),
                 .sleeve = Rgb(240, 240, 235),
                 .trousers = Rgb(60, 60, 70),
                 .shoes = Rgb(30, 30, 30),
                 .hair = Rgb(40, 30, 25),
                 .hairStyle = Hair::Short,
                 .mouth = Mouth::Grin,
                 .pattern = Pattern::Plain});
}

ModelRecipeResult CoupleHer() {
  return Person({.skin = kSkinPale,
                 .shirt = Rgb(230, 120, 150),
                 .sleeve = Rgb(230, 120, 150),
                 .trousers = Rgb(230, 120, 150),
                 .shoes = Rgb(250, 250, 250),
                 .hair = Rgb(200, 150, 60),
                 .hairStyle = Hair::Long,
                 .mouth = Mouth::Smile,
                 .pattern = Pattern::Dress,
                 .shortSleeves = true},
                {0.36f, 0.48f, 0.2f});
}

ModelRecipeResult Stranger() {
  // Too tall, arms too long, no eyes, a mouth that does not move.
  return Person({.skin = Rgb(200, 205, 200),
                 .shirt = Rgb(20, 20, 22),
                 .sleeve = Rgb(20, 20, 22),
                 .trousers = Rgb(15, 15, 17),
                 .shoes = Rgb(10, 10, 10),
                 .hair = Rgb(10, 10, 10),
                 .hat = Rgb(18, 18, 20),
                 .hairStyle = Hair::Hood,
                 .eyes = Eyes::None,
                 .mouth = Mouth::Flat,
                 .pattern = Pattern::Coat,
                 .longArms = true},
                {0.36f, 0.6f, 0.2f});
}

ModelRecipeResult LastCustomer() {
  return Person({.skin = Rgb(215, 205, 190),
                 .shirt = Rgb(110, 110, 115),
                 .sleeve = Rgb(110, 110, 115),
                 .trousers = Rgb(60, 60, 65),
                 .shoes = Rgb(30, 25, 20),
                 .hair = Rgb(180, 180, 180),
                 .hat = Rgb(70, 65, 60),
                 .hairStyle = Hair::Brim,
                 .eyes = Eyes::Tired,
                 .mouth = Mouth::Frown,
                 .pattern = Pattern::Coat});
}

ModelRecipeResult Regular() {
  return Person({.skin = kSkin,
                 .shirt = Rgb(90, 120, 170),
                 .sleeve = Rgb(90, 120, 170),
                 .trousers = Rgb(70, 60, 50),
                 .shoes = Rgb(40, 30, 20),
                 .hair = Rgb(60, 45, 30),
                 .hairStyle = Hair::Short,
                 .pattern = Pattern::Plain});
}

ModelRecipeResult WindowFace() {
  // The face at the window: a pale head with black holes for eyes and no mouth, that never
  // moves.
  Look k{.skin = Rgb(225, 230, 225),
         .hair = Rgb(10, 10, 10),
         .hairStyle = Hair::Bald,
         .eyes = Eyes::Hollow,
         .mouth = Mouth::None};
  Atlas atlas;
  atlas.Fill(0, [&k](float x, float y) { return FacePixel(k, x, y); });
  MeshData m = Head(k);
  TransformFrom(m, 0, Vector3(), Quaternion::Identity(), {1.1f, 1.35f, 1});
  return OnePart(std::move(m), &atlas);
}

}  // namespace

std::vector<MeshRecipe> PeopleRecipes() {
  return {{"Trucker", Trucker},
          {"Nurse", Nurse},
          {"Kid", Kid},
          {"Hitchhiker", Hitchhiker},
          {"CoupleHim", CoupleHim},
          {"CoupleHer", CoupleHer},
          {"Stranger", Stranger},
          {"LastCustomer", LastCustomer},
          {"Regular", Regular},
          {"WindowFace", WindowFace}};
}

}  // namespace diner::tools
