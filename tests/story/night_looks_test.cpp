// The night looks in the pictures of tests/story/night_looks.script (tests/story/tests.cmake
// runs it in a real window first): the power cut leaves the room dark but for the window and
// the fuse box's red glow, and the stranger's flicker has a dark step a player cannot miss.
// Regions are fractions of the picture, so a resized window still measures the same places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace diner {
namespace {

std::shared_ptr<Texture> Shot(const std::string& name) {
  std::string error;
  auto shot = Texture::LoadPng(std::string(std::getenv("DINER_NIGHT_SHOTS")) + "/" + name, error);
  EXPECT_NE(shot, nullptr) << name << ": " << error;
  return shot;
}

struct Region {
  float x0, y0, x1, y1;
};
constexpr Region kWhole{0, 0, 1, 1};
// Seen from the customers' side: the window pane, and the brick wall either side of it.
constexpr Region kWindow{0.30f, 0.36f, 0.70f, 0.62f};
constexpr Region kWallLeft{0, 0.10f, 0.22f, 0.90f};
constexpr Region kWallRight{0.78f, 0.10f, 1, 0.60f};
// The fuse box, aimed at from the corridor's mouth.
constexpr Region kFuseBox{0.42f, 0.34f, 0.58f, 0.64f};

// Mean of the channels `first`..`last` (0 red, 1 green, 2 blue) over the region, 0..255.
double Mean(const Texture& t, Region r, int first = 0, int last = 2) {
  const int x0 = static_cast<int>(r.x0 * t.width), x1 = static_cast<int>(r.x1 * t.width);
  const int y0 = static_cast<int>(r.y0 * t.height), y1 = static_cast<int>(r.y1 * t.height);
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (int c = first; c <= last; ++c)
        sum += t.pixels[(static_cast<size_t>(y) * t.width + x) * 4 + c];
  return sum / (static_cast<double>(x1 - x0) * (y1 - y0) * (last - first + 1));
}

double Walls(const Texture& t) {
  return (Mean(t, kWallLeft) + Mean(t, kWallRight)) / 2;
}

class NightLooksWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DINER_NIGHT_SHOTS")) GTEST_SKIP() << "after the real-window night run only";
  }
};

TEST_F(NightLooksWindow, ThePowerCutLeavesTheRoomToTheWindow) {
  auto lit = Shot("night_lit.png");
  auto cut = Shot("night_cut.png");
  ASSERT_TRUE(lit && cut);
  EXPECT_GT(Walls(*lit), 15) << "the lit room is too dark to compare";
  EXPECT_LT(Walls(*cut), 0.3 * Walls(*lit)) << "the walls keep their light in the cut";
  EXPECT_GT(Mean(*cut, kWindow), 3 * Walls(*cut) + 5) << "the window does not stand out";
  EXPECT_GT(Mean(*cut, kWindow), 0.5 * Mean(*lit, kWindow)) << "the night outside went dark too";
}

TEST_F(NightLooksWindow, TheFuseBoxGlowsRedAtTheEndOfTheDarkCorridor) {
  auto box = Shot("night_cut_fusebox.png");
  ASSERT_TRUE(box);
  EXPECT_GT(Mean(*box, kFuseBox), 3 * Mean(*box, kWhole)) << "the box is lost in the dark";
  EXPECT_GT(Mean(*box, kFuseBox, 0, 0), 1.5 * Mean(*box, kFuseBox, 1, 1)) << "its glow is not red";
}

TEST_F(NightLooksWindow, TheFlickersDarkStepIsFarDarkerThanItsLitOne) {
  auto dark = Shot("night_flicker_dark.png");
  auto lit = Shot("night_flicker_lit.png");
  ASSERT_TRUE(dark && lit);
  EXPECT_LT(Mean(*dark, kWhole), 0.5 * Mean(*lit, kWhole));
  EXPECT_LT(Walls(*dark), 0.3 * Walls(*lit));
}

}  // namespace
}  // namespace diner
