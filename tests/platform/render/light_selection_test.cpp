// Which lights light an object: the lit shader has a few slots and the diner more lights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/detail/light_selection.h"

namespace diner::detail {
namespace {

LightData Point(Vector3 at, float brightness, float range) {
  return {Vector4(at.x, at.y, at.z, 1), Vector4(brightness, brightness * 0.5f, 0, range)};
}
LightData Moon() {
  return {Vector4(0, 1e5f, 0, 0), Vector4(0.6f, 0.7f, 1, 1e8f)};
}

// A cube of half-size `half` about `centre`.
std::vector<int> Chosen(const std::vector<LightData>& lights, Vector3 centre, float half,
                        int limit = kMaxLights) {
  int set[kMaxLights];
  const Vector3 h(half, half, half);
  const int n = SelectLights(lights, Aabb{centre - h, centre + h}, limit, set);
  return std::vector<int>(set, set + n);
}

TEST(LightSelection, ChoosesByInfluenceAndKeepsDirectionalLights) {
  const Vector3 o;
  // Nine lamps in a row, nearer the object the later they come; the moon between them.
  std::vector<LightData> row;
  for (int i = 0; i < 9; ++i)
    row.push_back(Point(Vector3(9.0f - i, 0, 0), 1, 12));
  row.insert(row.begin() + 4, Moon());
  struct Case {
    std::string what;
    std::vector<LightData> lights;
    Vector3 centre;
    float half;
    int limit;
    std::vector<int> want;
  };
  const std::vector<Case> cases = {
      {"the moon stays beside nine lamps; the farthest lamp goes",
       row,
       o,
       0,
       kMaxLights,
       {2, 3, 4, 5, 6, 7, 8, 9}},
      {"with room for the moon alone, the moon", row, o, 0, 1, {4}},
      {"a bright lamp far away loses to a dim one close by",
       {Point(Vector3(5, 0, 0), 4, 6), Point(Vector3(1, 0, 0), 1, 6)},
       o,
       0,
       1,
       {1}},
      {"a lamp whose range ends short of the object is left out",
       {Point(Vector3(3, 0, 0), 1, 2.9f), Point(Vector3(0, 0, 4), 1, 5)},
       o,
       0,
       kMaxLights,
       {1}},
      {"a large object is reached from its edge, not its centre",
       {Point(Vector3(3, 0, 0), 1, 2.5f)},
       o,
       1,
       kMaxLights,
       {0}},
      {"halfway between two equal lamps, the earlier one",
       {Point(Vector3(-2, 0, 0), 1, 5), Point(Vector3(2, 0, 0), 1, 5)},
       o,
       0,
       1,
       {0}},
      {"no light on: none chosen", {}, o, 0, kMaxLights, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Chosen(c.lights, c.centre, c.half, c.limit), c.want) << c.what;
}

// An object walking past lamps takes the same set while nothing changes, and the set changes
// only where the ranking does: no light flickers in and out from one frame to the next.
TEST(LightSelection, AWalkPastTenLampsChangesTheSetOnlyWhereTheRankingDoes) {
  std::vector<LightData> lamps;
  for (int i = 0; i < 10; ++i)
    lamps.push_back(Point(Vector3(static_cast<float>(i), 2, 0), 1, 6));
  lamps.push_back(Moon());
  std::vector<int> last;
  int changes = 0;
  for (int step = 0; step <= 90; ++step) {
    const Vector3 at(step * 0.1f, 0, 0);
    const std::vector<int> now = Chosen(lamps, at, 0.3f);
    EXPECT_EQ(now, Chosen(lamps, at, 0.3f)) << "the same frame twice";
    ASSERT_FALSE(now.empty());
    EXPECT_EQ(now.back(), 10) << "the moon at step " << step;
    if (!last.empty() && now != last) ++changes;
    last = now;
  }
  // Walking 9 m past lamps 1 m apart with 7 slots for them: one lamp swapped a metre or so.
  EXPECT_GE(changes, 1);
  EXPECT_LE(changes, 6);
}

TEST(LightSelection, AMovedBoxHoldsItsCornersWhereverTheyGo) {
  const Aabb local{Vector3(-1, 0, -1), Vector3(1, 2, 1)};
  const Aabb moved = local.Transformed(
      Matrix4x4::TRS(Vector3(5, 0, 0), Quaternion::Euler(0, 45, 0), Vector3(1, 3, 1)));
  EXPECT_NEAR(moved.min.x, 5 - 1.4142f, 1e-3f);
  EXPECT_NEAR(moved.max.x, 5 + 1.4142f, 1e-3f);
  EXPECT_NEAR(moved.min.y, 0, 1e-4f);
  EXPECT_NEAR(moved.max.y, 6, 1e-4f);
}

}  // namespace
}  // namespace diner::detail
