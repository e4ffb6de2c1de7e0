// What the player passes on the way to the counter and takes from it: the entrance door, the
// window onto the road, the knife board, the coins and notes a customer pays with and the tray
// they lie on. Sizes match the boxes they replace; the door and the board face along X as they
// stand.
#include <cmath>

#include "tools/meshes/mesh_recipes.h"
#include "tools/textures/value_noise.h"

namespace diner::tools {

namespace {

const Color kAluminium = Rgb(175, 180, 186), kDoorRed = Rgb(150, 28, 32);

ModelRecipeResult EntranceDoor() {
  // An aluminium shop door: a glass upper half with an OPEN sign, a red panel below behind a
  // push bar, a kick plate at the floor. 0.06 m thick, 2.2 m tall, 1.2 m wide along Z.
  Atlas atlas;
  // Night glass: dark, with a pale streak where it catches the lamps.
  atlas.Fill(0, [](float x, float y) {
    const float streak = std::abs(x + y * 0.6f - 0.7f) < 0.08f ? 1.0f : 0.0f;
    return Mix(Rgb(22, 28, 40), Rgb(70, 80, 100), 0.15f + 0.35f * streak + 0.2f * y);
  });
  atlas.Fill(1, [](float x, float y) {
    const bool edge = x < 0.06f || x > 0.94f || y < 0.3f || y > 0.7f;
    return edge ? Rgb(200, 30, 35) : Rgb(245, 235, 210);
  });
  atlas.Text(1, 6, 13, "OPEN", Rgb(200, 30, 35), 1);
  MeshData m;
  for (int side = -1; side <= 1; side += 2)
    RoundedBox(m, {0.06f, 2.2f, 0.1f}, 0.012f, Plain(kAluminium), {0, 0, side * 0.55f}, 1);
  RoundedBox(m, {0.06f, 0.12f, 1.0f}, 0.01f, Plain(kAluminium), {0, 1.04f, 0}, 1);
  RoundedBox(m, {0.06f, 0.1f, 1.0f}, 0.01f, Plain(kAluminium), {0, -0.1f, 0}, 1);
  RoundedBox(m, {0.03f, 1.04f, 1.0f}, 0, Textured(Region(0)), {0, 0.46f, 0}, 0);
  RoundedBox(m, {0.04f, 0.9f, 1.0f}, 0.006f, Plain(kDoorRed), {0, -0.6f, 0}, 1, 0.5f);
  RoundedBox(m, {0.05f, 0.14f, 1.0f}, 0.004f, Plain(Rgb(150, 155, 160)), {0, -1.03f, 0}, 1);
  // The push bar on both faces, standing off the door on two posts each.
  for (int face = -1; face <= 1; face += 2) {
    RoundedBox(m, {0.02f, 0.035f, 0.8f}, 0.008f, Plain(Rgb(215, 220, 226)),
               {face * 0.04f, -0.1f, 0.02f}, 1);
    for (float z : {-0.32f, 0.36f})
      RoundedBox(m, {0.012f, 0.02f, 0.02f}, 0.004f, Plain(kAluminium), {face * 0.025f, -0.1f, z},
                 1);
  }
  // The sign hangs in the glass, readable from both sides.
  RoundedBox(m, {0.036f, 0.14f, 0.32f}, 0, Textured(Region(1)), {0, 0.62f, 0}, 0);
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult DinerWindow() {
  // The frame of the window onto the road: head, jambs and a middle bar in the wall's opening
  // (3 m by 1.2 m), a deep sill into the room and its apron below, centred on the opening.
  MeshData m;
  RoundedBox(m, {3.0f, 0.06f, 0.12f}, 0.01f, Plain(kAluminium), {0, 0.57f, 0}, 1);
  for (int side = -1; side <= 1; side += 2)
    RoundedBox(m, {0.06f, 1.2f, 0.12f}, 0.01f, Plain(kAluminium), {side * 1.47f, 0, 0}, 1);
  RoundedBox(m, {0.05f, 1.14f, 0.06f}, 0.01f, Plain(kAluminium), {0, 0, 0}, 1);
  // The sill rests on the wall below the opening and reaches 17 cm into the room.
  RoundedBox(m, {3.0f, 0.03f, 0.04f}, 0.008f, Plain(kAluminium), {0, -0.55f, 0.02f}, 1);
  RoundedBox(m, {3.16f, 0.04f, 0.27f}, 0.012f, Plain(Rgb(225, 215, 195)), {0, -0.585f, -0.085f}, 1,
             0.4f);
  RoundedBox(m, {3.06f, 0.07f, 0.025f}, 0.006f, Plain(Rgb(190, 180, 160)), {0, -0.64f, -0.0625f}, 1,
             0.4f);
  return OnePart(std::move(m));
}

ModelRecipeResult KnifeBoard() {
  // A butcher-block board on the wall, its face toward -X: glued strips of wood, a dark
  // magnetic bar across the top for the knife, four brass screws.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) { return GluedStripsAt(x, y, 7, 11); });
  MeshData m;
  RoundedBox(m, {0.04f, 0.5f, 0.5f}, 0.008f, Textured(Region(0)), {0.01f, 0, 0}, 1);
  RoundedBox(m, {0.02f, 0.05f, 0.44f}, 0.006f, Plain(Rgb(35, 35, 38)), {-0.02f, 0.14f, 0}, 1);
  for (float y : {-0.2f, 0.2f})
    for (float z : {-0.2f, 0.2f}) {
      MeshData screw;
      Lathe(screw, {{0, 0}, {0.008f, 0, true}, {0.006f, 0.004f}, {0, 0.005f}},
            Plain(Rgb(200, 165, 80)), {.segments = 6});
      TransformFrom(screw, 0, {-0.01f, y, z}, Quaternion::Euler(0, 0, 90));
      Append(m, screw);
    }
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult Coin() {
  // A quarter: a milled rim standing above a stamped face, 4.5 cm across, 8 mm thick.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f, r = std::sqrt(dx * dx + dy * dy) * 2;
    const Color metal = Rgb(205, 200, 190);
    if (r > 0.78f && r < 0.86f) return Shade(metal, 0.75f);
    // An eagle's outline: a plain dark shape with spread wings.
    const bool bird = (std::abs(dy) < 0.06f && std::abs(dx) < 0.3f - std::abs(dy)) ||
                      (std::abs(dx) < 0.07f && dy > -0.25f && dy < 0.2f);
    return bird ? Shade(metal, 0.7f) : metal;
  });
  atlas.Text(0, 10, 23, "25", Rgb(130, 125, 118));
  MeshData m;
  Lathe(m,
        {{0, -0.004f},
         {0.0225f, -0.004f, true},
         {0.0225f, 0.004f, true},
         {0.0195f, 0.004f, true},
         {0.0185f, 0.0032f, true}},
        Plain(Rgb(190, 185, 175)), {.segments = 16});
  MeshData face;
  Lathe(face, {{0.0185f, 0.0032f}, {0, 0.0032f}}, Textured(Region(0)), {.segments = 16});
  for (size_t i = 0; i < face.positions.size(); ++i)
    face.uvs[i] = {0.25f + face.positions[i].x / 0.0185f * 0.2f,
                   0.25f - face.positions[i].z / 0.0185f * 0.2f};
  Append(m, face);
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult Bill() {
  // A five: a green printed note with a portrait in an oval and the value in the corners,
  // bowed a little as a note that has been in a pocket.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) {
    const Color paper = Rgb(200, 215, 185), ink = Rgb(60, 95, 65);
    if (x < 0.05f || x > 0.95f || y < 0.08f || y > 0.92f) return Rgb(225, 230, 210);
    if (x < 0.09f || x > 0.91f || y < 0.15f || y > 0.85f) return ink;
    const float ox = (x - 0.5f) / 0.18f, oy = (y - 0.5f) / 0.3f, o = ox * ox + oy * oy;
    if (o < 1.0f)
      return o > 0.8f ? ink
                      : (ox * ox + (oy + 0.2f) * (oy + 0.2f) < 0.35f ? Shade(ink, 1.3f)
                                                                     : Rgb(215, 225, 200));
    return std::fmod((x + y) * 24, 1.0f) < 0.2f ? Mix(paper, ink, 0.3f) : paper;
  });
  atlas.Text(0, 4, 7, "5", Rgb(40, 70, 45));
  atlas.Text(0, 25, 20, "5", Rgb(40, 70, 45));
  MeshData m;
  RoundedBox(m, {0.14f, 0.002f, 0.07f}, 0, Textured(Region(0)), Vector3(), 0, 0.02f);
  // The top prints the note; the underside shows the back's plain green.
  for (size_t i = 0; i < m.positions.size(); ++i) {
    Vector3& v = m.positions[i];
    m.uvs[i] = {0.035f, 0.25f};
    v.y += 0.0008f - 0.0016f * (2 * v.x / 0.14f) * (2 * v.x / 0.14f) * 0.5f;
  }
  PrintTop(m, 0, {0.14f, 0.07f}, Region(0));
  return OnePart(std::move(m), &atlas);
}

ModelRecipeResult CoinTray() {
  // The change tray on the counter: a dark wooden tray with a low rim round a green rubber mat
  // printed THANKS, read from the kitchen side (-Z). 40 by 22 cm, the mat's top where the box
  // it replaces had its top, so the coins lie on it.
  Atlas atlas;
  atlas.Fill(0, [](float x, float y) { return Shade(WoodAt(x * 2, y, 23), 0.65f); });
  const Color rubber = Rgb(38, 92, 62), gold = Rgb(205, 175, 90);
  // Only the upper half of the mat's region is drawn on it, so the letters keep their shape.
  atlas.Fill(1, [=](float x, float y) {
    const bool outer = x > 0.05f && x < 0.95f && y > 0.05f && y < 0.45f;
    const bool inner = x > 0.09f && x < 0.91f && y > 0.09f && y < 0.41f;
    return outer && !inner ? gold
                           : Shade(rubber, 0.9f + 0.2f * Hash(static_cast<int>(x * 32),
                                                              static_cast<int>(y * 32), 9));
  });
  atlas.Text(1, 5, 6, "THANKS", gold);
  const Vector3 size(0.4f, 0.016f, 0.22f);
  const float rim = 0.014f;
  MeshData m;
  RoundedBox(m, {size.x, 0.008f, size.z}, 0.003f, Textured(Region(0)), {0, -0.001f, 0}, 1);
  for (int side = -1; side <= 1; side += 2) {
    RoundedBox(m, {size.x, size.y, rim}, 0.004f, Textured(Region(0)),
               {0, 0.003f, side * (size.z - rim) / 2}, 1);
    RoundedBox(m, {rim, size.y, size.z - 2 * rim}, 0.004f, Textured(Region(0)),
               {side * (size.x - rim) / 2, 0.003f, 0}, 1);
  }
  const size_t mat = m.positions.size();
  const Vector4 r = Region(1);
  const Vector2 matSize(size.x - 2 * rim, size.z - 2 * rim);
  RoundedBox(m, {matSize.x, 0.002f, matSize.y}, 0, Textured({0.75f, 0.375f, 0.75f, 0.375f}),
             {0, 0.004f, 0}, 0);
  PrintTop(m, mat, matSize, {r.x, r.y, r.z, (r.y + r.w) / 2});
  return OnePart(std::move(m), &atlas);
}

}  // namespace

std::vector<MeshRecipe> FittingRecipes() {
  return {{"EntranceDoor", EntranceDoor},
          {"DinerWindow", DinerWindow},
          {"KnifeBoard", KnifeBoard},
          {"Coin", Coin},
          {"Bill", Bill},
          {"CoinTray", CoinTray}};
}

}  // namespace diner::tools
