/*
 * Renders small PsxWorld scenes into a real window and judges the retro effects by the pixels of
 * the captured shots. A test sets up a world, adds settings to the volume profile and features to
 * the pipeline, takes a shot, and often changes one thing before taking another to compare. Null
 * shots and unexpected sizes are stopped with ASSERT before pixels are read. Several checks that
 * would also pass on a blank image are paired with a check that the image has enough detail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>

#include "tests/render_psx/psx_world.h"

namespace diner::PSX {
namespace {

// Runs only where tests.cmake starts it under xvfb-run with DINER_REAL_WINDOW=1.
#define REAL_WINDOW_ONLY() \
  if (!std::getenv("DINER_REAL_WINDOW")) GTEST_SKIP() << "real-window run only (xvfb-run)"

// Plain unweighted sum of red, green and blue, so 0 to 765; alpha is left out.
int Brightness(const Texture& t, int x, int y) {
  const uint8_t* p = Pixel(t, x, y);
  return p[0] + p[1] + p[2];
}

// A wall of small boxes in many colours, so that nearly every pixel differs from the next.
void BuildDetailWall(PsxWorld& w) {
  // Box centres run from -1.95 to 1.95 across and -1.15 to 1.15 up, 0.1 apart. The blue term moves
  // by 7 modulo 10 with a step to the right (0, 0.7, 0.4, ...), so side neighbours differ clearly
  // even where red moves by just 0.02.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 40; ++x)
      w.AddBox(Vector3((x - 19.5f) * 0.1f, (y - 11.5f) * 0.1f, 2), Vector3(0.1f, 0.1f, 0.1f),
               Color(0.2f + 0.02f * x, 0.9f - 0.03f * y, (x * 7 + y * 3) % 10 * 0.1f));
}

TEST(RetroWindow, PixelationAt512By256GivesBlocksOfTheGridsSize) {
  REAL_WINDOW_ONLY();
  PsxWorld w(true);
  ASSERT_FALSE(RenderService::Of(w.world)->Headless());
  BuildDetailWall(w);
  Pixelation* p = w.profile->Add<Pixelation>();
  p->widthPixelation.Override(512);
  p->heightPixelation.Override(256);
  p->colorPrecision.Override(4);
  w.Add<PixelationRenderFeature>();
  auto shot = w.Shot("pixelation");
  ASSERT_TRUE(shot);
  // The loops and the grid arithmetic below are written for exactly this size.
  ASSERT_EQ(shot->width, 1280);
  ASSERT_EQ(shot->height, 720);
  // Colours change only where a grid cell ends: 1280 / 512 = 2.5 pixels, 720 / 256 = 2.8125.
  // Whether a cell edge lies between the centres of pixels i - 1 and i (of n, `cells` cells);
  // a centre that falls right on an edge may go either way.
  auto edge = [](int i, int n, int cells) {
    // Cells per pixel: 512 / 1280 = 0.4. The centre of pixel 2 is at 2.5 * 0.4 = 1.0, right on a
    // cell edge, so the 1e-4 margins make both i = 2 and i = 3 count as edges. For i = 1 the
    // centres give 0.2 and 0.6, the same cell, so no change is allowed there.
    const double scale = static_cast<double>(cells) / n;
    return std::floor((i + 0.5) * scale + 1e-4) != std::floor((i - 0.5) * scale - 1e-4);
  };
  int changes = 0, misplaced = 0;
  for (int y = 0; y < 720; y += 7)
    for (int x = 1; x < 1280; ++x)
      if (std::memcmp(Pixel(*shot, x, y), Pixel(*shot, x - 1, y), 3) != 0) {
        ++changes;
        // Counts a change where no edge lies. The reverse, an edge without a change, is not
        // counted, since neighbouring cells may share a colour.
        misplaced += !edge(x, 1280, 512);
      }
  for (int x = 0; x < 1280; x += 7)
    for (int y = 1; y < 720; ++y)
      if (std::memcmp(Pixel(*shot, x, y), Pixel(*shot, x, y - 1), 3) != 0) {
        ++changes;
        // Row y from the top is row 719 - y from the bottom, so the border between rows y - 1 and
        // y is border 720 - y counted upwards.
        misplaced += !edge(720 - y, 720, 256);  // rows count from the bottom
      }
  // A blank shot has no misplaced changes either, so the next check means something only if this
  // one holds.
  EXPECT_GT(changes, 2000) << "too little detail to see the grid";
  EXPECT_EQ(misplaced, 0) << "a colour changes inside a grid cell";
  // Four levels per channel: 0, 85, 170, 255.
  std::set<int> levels;
  for (size_t i = 0; i < shot->pixels.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      levels.insert(shot->pixels[i + c]);
  // An upper bound, because a scene need not use every level; the three colour channels share the
  // set and alpha is skipped.
  EXPECT_LE(levels.size(), 4u);
}

TEST(RetroWindow, DitheringChangesPixelsByThePattern) {
  REAL_WINDOW_ONLY();
  PsxWorld w(true);
  // With nothing but one shade on screen, a difference between pixels has to come from the
  // dithering.
  w.camera->clearColor = Color(0.35f, 0.35f, 0.35f, 1);  // one flat grey
  Dithering* d = w.profile->Add<Dithering>();
  d->ditherThreshold.Override(4);
  d->ditherStrength.Override(0);
  d->ditherScale.Override(1);
  d->patternIndex.Override(0);
  w.Add<DitheringRenderFeature>();
  auto distinct = [](const Texture& t) {
    std::set<uint32_t> out;
    // Packs the three colour bytes into one key, so the set counts whole colours rather than
    // channel values.
    for (size_t i = 0; i < t.pixels.size(); i += 4)
      out.insert(t.pixels[i] << 16 | t.pixels[i + 1] << 8 | t.pixels[i + 2]);
    return out.size();
  };
  auto flat = w.Shot("dither_off");
  ASSERT_TRUE(flat);
  EXPECT_EQ(distinct(*flat), 1u) << "no dither: one level";

  // The shots share one world and one Dithering object, so just the strength differs between this
  // shot and the flat one.
  d->ditherStrength.Override(1);
  auto bayer = w.Shot("dither_bayer");
  ASSERT_TRUE(bayer);
  EXPECT_EQ(distinct(*bayer), 2u);
  int offPattern = 0, bright = 0;
  // The bounds keep the partner pixel, 4 to the right or 4 down, inside the image.
  for (int y = 0; y + 4 < 720; ++y)
    for (int x = 0; x + 4 < 1280; ++x) {
      offPattern += std::memcmp(Pixel(*bayer, x, y), Pixel(*bayer, x + 4, y), 3) != 0;
      offPattern += std::memcmp(Pixel(*bayer, x, y), Pixel(*bayer, x, y + 4), 3) != 0;
      bright += Brightness(*bayer, x, y) > Brightness(*flat, x, y);
    }
  EXPECT_EQ(offPattern, 0) << "the 4x4 matrix repeats every 4 pixels";
  // Compared with the flat shot: the pattern must lift some pixels above the undithered shade, not
  // merely darken others.
  EXPECT_GT(bright, 0);

  d->patternIndex.Override(2);  // horizontal lines: rows alternate, columns agree
  auto lines = w.Shot("dither_lines");
  ASSERT_TRUE(lines);
  int alongRow = 0, rowsAlternate = 0;
  for (int y = 0; y + 1 < 720; ++y) {
    for (int x = 0; x + 1 < 1280; ++x)
      alongRow += std::memcmp(Pixel(*lines, x, y), Pixel(*lines, x + 1, y), 3) != 0;
    // Column 0 can speak for a row because alongRow must be zero. 720 rows have 719 neighbouring
    // pairs, and the colour must change at each of them.
    rowsAlternate += std::memcmp(Pixel(*lines, 0, y), Pixel(*lines, 0, y + 1), 3) != 0;
  }
  EXPECT_EQ(alongRow, 0);
  EXPECT_EQ(rowsAlternate, 719);
}

TEST(RetroWindow, FogDarkensFarGeometryMoreThanNear) {
  REAL_WINDOW_ONLY();
  PsxWorld w(true);
  w.camera->clearColor = Color(0, 0, 0, 1);
  w.AddBox(Vector3(-0.6f, 0, 3), Vector3(0.8f, 0.8f, 0.8f), Color::White());
  w.AddBox(Vector3(6, 0, 30), Vector3(8, 8, 8), Color::White());
  // Despite its name, `near` holds the fog feature and not the near box. It is off for the
  // reference shot and on for the second, so both show the same scene.
  auto* near = w.Add<FogRenderFeature>();
  near->isActive = false;
  auto clear = w.Shot("fog_off");
  ASSERT_TRUE(clear);
  Fog* f = w.profile->Add<Fog>();
  // Black fog over a black background can only take light away, so the share of brightness kept
  // measures the fog.
  f->fogColor.Override(Color(0, 0, 0, 1));
  f->fogNear.Override(1);
  f->fogFar.Override(100);
  f->fogDistance.Override(10);
  f->noiseStrength.Override(0);
  near->isActive = true;
  auto fogged = w.Shot("fog_on");
  ASSERT_TRUE(fogged);
  // Screen points of the two box centres.
  const Vector3 a = w.camera->WorldToScreenPoint(Vector3(-0.6f, 0, 3));
  const Vector3 b = w.camera->WorldToScreenPoint(Vector3(6, 0, 30));
  const int nx = static_cast<int>(a.x), ny = static_cast<int>(a.y);
  const int fx = static_cast<int>(b.x), fy = static_cast<int>(b.y);
  // Share of the unfogged brightness that is left: 450 of 600 gives 0.75. The max with 1 avoids
  // dividing by zero on a black pixel.
  const float nearKept =
      static_cast<float>(Brightness(*fogged, nx, ny)) / std::max(1, Brightness(*clear, nx, ny));
  const float farKept =
      static_cast<float>(Brightness(*fogged, fx, fy)) / std::max(1, Brightness(*clear, fx, fy));
  // If the far box were missing from the shot, farKept would be 0 and the last check would pass
  // for nothing.
  EXPECT_GT(Brightness(*clear, fx, fy), 30) << "the far box is visible without fog";
  EXPECT_GT(nearKept, 0.6f);
  EXPECT_LT(farKept, nearKept * 0.5f);
}

// The look in one draw shows what its three passes show one after another, but for the 8-bit
// rounding between them: the game's settings over a wall of colours and a far box in fog.
TEST(RetroWindow, TheMergedLookMatchesItsThreePasses) {
  REAL_WINDOW_ONLY();
  auto shoot = [](bool merged) {
    PsxWorld w(true);
    BuildDetailWall(w);
    w.AddBox(Vector3(3, 1, 25), Vector3(6, 6, 6), Color(0.9f, 0.8f, 0.6f));
    Pixelation* p = w.profile->Add<Pixelation>();
    p->widthPixelation.Override(512);
    p->heightPixelation.Override(256);
    p->colorPrecision.Override(16);
    Dithering* d = w.profile->Add<Dithering>();
    d->ditherThreshold.Override(24);
    d->ditherStrength.Override(0.8f);
    Fog* f = w.profile->Add<Fog>();
    f->fogDensity.Override(0.8f);
    f->fogDistance.Override(16);
    f->fogNear.Override(2.5f);
    f->fogFar.Override(40);
    f->noiseScale.Override(160);
    f->fogColor.Override(Color(0.07f, 0.06f, 0.1f, 1));
    w.Add<PixelationRenderFeature>();
    w.Add<DitheringRenderFeature>();
    // The idle feature between dithering and fog is the one difference between the two worlds; it
    // keeps the three effects from being drawn as one.
    if (!merged) w.Add<IdleFeature>();
    w.Add<FogRenderFeature>();
    auto shot = w.Shot(merged ? "look_merged" : "look_passes");
    // Proves that the two shots really took different paths. EXPECT is used because ASSERT returns
    // without a value, which a lambda returning a shot cannot do.
    EXPECT_EQ(w.pipeline->LastFrame().size(), merged ? 1u : 3u);
    return shot;
  };
  auto merged = shoot(true), passes = shoot(false);
  ASSERT_TRUE(merged && passes);
  ASSERT_EQ(merged->pixels.size(), passes->pixels.size());
  int worst = 0, differing = 0;
  for (size_t i = 0; i < merged->pixels.size(); ++i) {
    // The subtraction is done in int, so it may go negative before abs. Values 200 and 201 pass
    // and add one to differing; 200 and 202 fail the bound below.
    const int d = std::abs(merged->pixels[i] - passes->pixels[i]);
    worst = std::max(worst, d);
    differing += d > 0;
  }
  EXPECT_LE(worst, 1) << "of 255, in " << differing << " channels";
  std::set<uint32_t> colours;
  for (size_t i = 0; i < merged->pixels.size(); i += 4)
    colours.insert(merged->pixels[i] << 16 | merged->pixels[i + 1] << 8 | merged->pixels[i + 2]);
  EXPECT_GT(colours.size(), 20u) << "too little in the image to compare";
}

TEST(RetroWindow, AMissingShaderLogsItsLinesAndLeavesTheImage) {
  REAL_WINDOW_ONLY();
  PsxWorld w(true);
  BuildDetailWall(w);
  auto before = w.Shot("missing_before");
  ASSERT_TRUE(before);
  // A pass of the family whose shader is not there.
  struct MissingPass : EffectPass {
    MissingPass(World& world, RenderPassEvent e)
        : EffectPass(world, e, {"PostEffect/DoesNotExist", "Render Missing"}) {}
    // Reports a component although the profile has none, which leaves the shader as the thing that
    // is lacking.
    bool FetchComponent(VolumeStack&) override { return true; }
    void SetProperties(Material&) const override {}
  };
  w.Add<EffectRenderFeature<MissingPass>>();
  auto after = w.Shot("missing_after", 3);
  ASSERT_TRUE(after);
  size_t notFound = 0, notCreated = 0;
  // The failed lookup must be logged once in the whole history, while the missing material is
  // reported again on later frames.
  for (const LogEntry& e : w.world.log.History()) {
    notFound += e.message == "Shader not found.";
    notCreated += e.message == "Material not created.";
  }
  EXPECT_EQ(notFound, 1u);
  EXPECT_GE(notCreated, 3u) << "one a frame";
  EXPECT_EQ(before->pixels, after->pixels);
}

}  // namespace
}  // namespace diner::PSX
