// The customer's clips in content/animations load, and every bone they move (and the head
// the animator turns) exists in the customer figure's template.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/anim/anim_module.h"
#include "platform/anim/animation_clip.h"
#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/data/json_value.h"

namespace diner {
namespace {

// Every object path below the template's root ("Hips", "Hips/Spine", ...).
std::set<std::string> FigureBones() {
  std::string text, error;
  Value root;
  EXPECT_TRUE(ReadTextFile(ContentDir() + "/templates/CustomerFigure.json", text, error)) << error;
  EXPECT_TRUE(ParseJson(text, root, error)) << error;
  std::set<std::string> paths;
  std::function<void(const Value&, const std::string&)> walk = [&](const Value& o,
                                                                   const std::string& prefix) {
    const Value* children = o.Find("children");
    if (!children || !children->IsArray()) return;
    for (const Value& child : children->AsArray()) {
      const Value* name = child.Find("name");
      if (!name || !name->IsString()) continue;
      const std::string path = prefix.empty() ? name->AsString() : prefix + "/" + name->AsString();
      paths.insert(path);
      walk(child, path);
    }
  };
  walk(root, "");
  return paths;
}

TEST(CustomerClips, LoadAndMoveBonesOfTheFigure) {
  World world;
  InstallAnim(world, EngineOptions{});
  const std::set<std::string> bones = FigureBones();
  ASSERT_TRUE(bones.count("Hips/Spine/Head")) << "the head bone the animator turns";
  for (const char* name : {"CustomerIdle", "CustomerWalk", "CustomerGive"}) {
    auto clip = world.assets.Get<AnimationClip>(name);
    ASSERT_NE(clip.ptr, nullptr) << name;
    std::set<std::string> moved;
    for (const BoneTrack& track : clip->tracks) {
      EXPECT_TRUE(bones.count(track.path)) << name << " moves " << track.path;
      moved.insert(track.path);
    }
    // Each clip poses the same limbs, so cross-fades between them never leave one behind.
    for (const char* limb : {"Hips", "Hips/LegL", "Hips/LegR", "Hips/Spine/ShoulderL",
                             "Hips/Spine/ShoulderR", "Hips/Spine/Head"})
      EXPECT_TRUE(moved.count(limb)) << name << " leaves " << limb;
  }
  EXPECT_TRUE(world.assets.Get<AnimationClip>("CustomerWalk")->loop);
  EXPECT_FALSE(world.assets.Get<AnimationClip>("CustomerGive")->loop);
}

}  // namespace
}  // namespace diner
