/*
 * Walks the player from the plain floor onto a metal plate and checks which footstep clip plays,
 * how loud it is and that it keeps running between frames. The clips are silent samples stored in
 * the asset table under the names that the player's two clip fields refer to.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "tests/player/player_rig.h"

namespace diner::test {
namespace {

class FootstepsTest : public PlayerWorld {
 protected:
  void SetUp() override {
    PlayerWorld::SetUp();
    rig.player->walkTile = Clip("tile");
    rig.player->walkMetal = Clip("metal");
    // At 2 m/s the player is 1 m along after 0.5 s, short of the plate's edge at 2.25 m, and 3 m
    // along after 1.5 s, at its centre.
    rig.player->movementSpeed = 2;
    // A metal plate set into the floor 2 m ahead.
    MakeBox(world, "Plate", Vector3(0, -0.05f, 3), Vector3(1.5f, 0.1f, 1.5f), kMetalLayer);
  }
  Asset<AudioClip> Clip(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->samples.assign(44100 * 2, 0);
    world.assets.Put("clip", name, clip);
    return world.assets.Get<AudioClip>(name);
  }
};

TEST_F(FootstepsTest, StepsChangeClipOnceWhenTheFeetReachTheMetalPlate) {
  Settle();
  EXPECT_EQ(rig.steps->clip.name, "tile");
  EXPECT_EQ(rig.steps->volume, 0);
  input().SetAxisOverride("Vertical", 1);
  Seconds(0.5f);
  EXPECT_EQ(rig.steps->clip.name, "tile");
  EXPECT_NEAR(rig.steps->volume, 0.5f, 1e-3f);  // full from 1.6 m/s
  Seconds(1);                                   // now on the plate
  ASSERT_EQ(rig.steps->clip.name, "metal");
  const float playedFor = rig.steps->Time();
  Frames(10);
  EXPECT_GT(rig.steps->Time(), playedFor);  // not restarted every frame
  EXPECT_EQ(rig.steps->clip.name, "metal");
  input().SetAxisOverride("Vertical", 0);
  Frames(5);
  EXPECT_EQ(rig.steps->volume, 0);
}

}  // namespace
}  // namespace diner::test
