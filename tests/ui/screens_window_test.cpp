// The screenshots of the real-window flow (tests/ui/tests.cmake runs it first): each shows
// a picture, not one flat colour, and the menu, the day screen and the pause menu differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace diner {
namespace {

std::shared_ptr<Texture> Shot(const std::string& name) {
  std::string error;
  auto shot = Texture::LoadPng(std::string(std::getenv("DINER_SCREENS_SHOTS")) + "/" + name, error);
  EXPECT_NE(shot, nullptr) << name << ": " << error;
  return shot;
}

// Distinct colours among a grid of samples (a flat picture has one).
int DistinctSamples(const Texture& t) {
  std::vector<uint32_t> seen;
  for (int y = 0; y < t.height; y += t.height / 24)
    for (int x = 0; x < t.width; x += t.width / 32) {
      const uint8_t* p = &t.pixels[(static_cast<size_t>(y) * t.width + x) * 4];
      const uint32_t c = (p[0] << 16) | (p[1] << 8) | p[2];
      if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
  return static_cast<int>(seen.size());
}

// Mean absolute difference per channel, 0..255.
double MeanDifference(const Texture& a, const Texture& b) {
  if (a.width != b.width || a.height != b.height) return 255;
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      sum += std::abs(a.pixels[i + c] - b.pixels[i + c]);
  return sum / (static_cast<double>(a.pixels.size()) / 4 * 3);
}

TEST(ScreensWindow, TheThreeScreensShowDifferentPictures) {
  if (!std::getenv("DINER_SCREENS_SHOTS")) GTEST_SKIP() << "after the real-window flow only";
  auto menu = Shot("screens_menu.png");
  auto day = Shot("screens_day.png");
  auto pause = Shot("screens_pause.png");
  ASSERT_TRUE(menu && day && pause);
  EXPECT_GT(DistinctSamples(*menu), 20);
  EXPECT_GT(DistinctSamples(*pause), 20);
  EXPECT_GE(DistinctSamples(*day), 2);  // black with the day's title
  EXPECT_GT(MeanDifference(*menu, *day), 10);
  EXPECT_GT(MeanDifference(*day, *pause), 10);
  EXPECT_GT(MeanDifference(*menu, *pause), 5);
}

}  // namespace
}  // namespace diner
