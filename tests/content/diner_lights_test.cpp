// The diner's lights against the lit shader's slots: the diner has more lights on at once than
// the shader takes, but in the night as it is (the lamps, the pilots, the road lamp, the moon,
// the phone ringing, the coffee machine ready) and in the power cut no object is reached by more
// lights than it can take, so the choice of lights never drops one that shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/reaction_controller.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/render/detail/light_selection.h"
#include "platform/render/mesh_renderer.h"
#include "tests/player/player_rig.h"

namespace diner {
namespace {

struct Reach {
  int lights = 0;  // on in the diner
  int most = 0;    // reaching one object
  std::string where;
};

Reach MostLightsOnOneObject(const World& world) {
  std::vector<detail::LightData> on;
  detail::FrameLights(world, Vector3(), on);
  Reach r;
  r.lights = static_cast<int>(on.size());
  for (const MeshRenderer* renderer : world.Enabled<MeshRenderer>()) {
    const MeshData* mesh = renderer->Mesh();
    if (!mesh || mesh->positions.empty()) continue;
    const Aabb box = renderer->Bounds();
    int reaching = 0;
    for (const detail::LightData& l : on)
      reaching += l.position.w == 0 || detail::LightInfluence(l, box) > 0;
    if (reaching > r.most) {
      r.most = reaching;
      r.where = renderer->Owner().Path();
    }
  }
  return r;
}

TEST(DinerLights, NoObjectIsReachedByMoreLightsThanTheShaderTakes) {
  World world;
  InstallEngine(world, test::TestOptions());
  ASSERT_EQ(world.LoadSceneNow("diner"), "");
  auto run = [&world](float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60)
      world.Frame(1.0f / 60);
  };
  // The phone's ring light and the coffee machine's ready light, as the story shows them.
  for (const char* path : {"/Props/Phone/RingLight", "/Stations/CoffeeMachine/GreenLight"}) {
    GameObject* light = world.Find(path);
    ASSERT_TRUE(light) << path;
    light->SetActive(true);
  }
  run(0.1f);
  const Reach night = MostLightsOnOneObject(world);
  EXPECT_GT(night.lights, detail::kMaxLights) << "the diner fits the shader without a choice";
  EXPECT_LE(night.most, detail::kMaxLights) << night.where;

  RaiseReaction("dialog8");  // the power cut
  run(2);
  const Reach cut = MostLightsOnOneObject(world);
  EXPECT_LT(cut.lights, night.lights) << "the power cut left the lamps on";
  EXPECT_LE(cut.most, detail::kMaxLights) << cut.where;
  std::printf("night: %d lights on, at most %d on %s; power cut: %d on, at most %d on %s\n",
              night.lights, night.most, night.where.c_str(), cut.lights, cut.most,
              cut.where.c_str());
}

}  // namespace
}  // namespace diner
