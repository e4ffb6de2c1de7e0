/*
 * Checks that the hash of a world follows its state: equal for worlds built alike, different after
 * a change to a transform, field, flag, component or object. Hashes taken per object serve as the
 * recording, and Differences compares a later world with it to say in words which object moved
 * away. The table makes one change at a time to a fresh HashWorld, so the first reported line can
 * be tied to that change.
 */
#include "platform/core/state_hash.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/core/test_components.h"

namespace diner {
namespace {

using testing::Recorder;

// /Room with a Recorder, /Room/Probe and /Lamp: enough to move, edit and switch things.
struct HashWorld {
  World world;
  Recorder* recorder;
  GameObject* probe;
  GameObject* lamp;
  HashWorld() {
    GameObject* room = world.CreateObject("Room");
    recorder = room->AddComponent<Recorder>();
    recorder->label = "room";
    probe = world.CreateObject("Probe", room);
    probe->SetLocalPosition({1, 2, 3});
    recorder->target = probe;
    lamp = world.CreateObject("Lamp");
  }
};

TEST(StateHash, TwoWorldsBuiltAlikeHashAlikeAndCombineMatchesTheWalk) {
  HashWorld a, b;
  EXPECT_EQ(StateHash::Of(a.world), StateHash::Of(b.world));
  // The whole-world hash can be rebuilt from the per-object list, so a recording of the list is
  // enough to compare both.
  EXPECT_EQ(StateHash::Combine(StateHash::PerObject(a.world)), StateHash::Of(a.world));
  EXPECT_EQ(StateHash::PerObject(a.world).size(), 3u);
}

struct Change {
  const char* name;
  std::function<void(HashWorld&)> apply;
  const char* named;  // what Differences says, "" when the change is not of an object's state
};

TEST(StateHash, EveryKindOfStateChangesTheHashAndIsNamed) {
  const Change changes[] = {
      {"position by one float step",
       [](HashWorld& w) {
         // This literal rounds to the next float above 3, so the smallest possible step has to
         // alter the hash.
         w.probe->SetLocalPosition({1, 2, 3.0000002f});
       },
       "/Room/Probe: active flag, layer or transform"},
      {"a scale",
       [](HashWorld& w) {
         w.lamp->SetLocalScale({2, 1, 1});
       },
       "/Lamp: active flag, layer or transform"},
      {"a layer", [](HashWorld& w) { w.lamp->SetLayer(5); },
       "/Lamp: active flag, layer or transform"},
      {"an int field", [](HashWorld& w) { w.recorder->counter = 1; }, "/Room: Recorder"},
      {"a string field", [](HashWorld& w) { w.recorder->label = "hall"; }, "/Room: Recorder"},
      {"a reference", [](HashWorld& w) { w.recorder->target = w.lamp; }, "/Room: Recorder"},
      {"an enabled flag", [](HashWorld& w) { w.recorder->SetEnabled(false); }, "/Room: Recorder"},
      {"a deactivation", [](HashWorld& w) { w.probe->SetActive(false); },
       "/Room/Probe: active flag, layer or transform"},
      {"a new component", [](HashWorld& w) { w.lamp->AddComponent<Recorder>(); },
       "/Lamp: components added or removed"},
      {"a new object", [](HashWorld& w) { w.world.CreateObject("Stool"); },
       "/Stool: not in the recording"},
      {"a renamed object", [](HashWorld& w) { w.lamp->SetName("Light"); },
       "/Light: not in the recording"},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // A new world for each row keeps earlier changes out of both the hash and the recording.
    HashWorld w;
    const uint64_t before = StateHash::Of(w.world);
    const std::vector<ObjectStateHash> recorded = StateHash::PerObject(w.world);
    c.apply(w);
    EXPECT_NE(StateHash::Of(w.world), before);
    const std::vector<std::string> lines = StateHash::Differences(w.world, recorded, 10);
    ASSERT_FALSE(lines.empty());
    // Just the first line is compared; a change may bring further lines after it.
    EXPECT_EQ(lines[0], c.named);
  }
}

TEST(StateHash, DifferencesAreCappedAndSayHowManyMore) {
  HashWorld w;
  const std::vector<ObjectStateHash> recorded = StateHash::PerObject(w.world);
  for (int i = 0; i < 5; ++i)
    w.world.CreateObject("Extra" + std::to_string(i));
  const std::vector<std::string> lines = StateHash::Differences(w.world, recorded, 2);
  // Five new objects against a limit of 2 give two lines and a closing one that counts the other 5
  // - 2 = 3.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "... and 3 more");
}

}  // namespace
}  // namespace diner
