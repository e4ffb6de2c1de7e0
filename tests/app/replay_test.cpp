#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tests/app/replay_world.h"

namespace diner {
namespace {

using testing::FreshDir;
using testing::RecordedWorld;
using testing::Replay;

// Moves an object the scene never moves, inside frame `frame`: a build that does one thing
// differently from that frame on.
class NudgeAt final : public Service {
 public:
  NudgeAt(World& world, int64_t frame, std::string path)
      : world_(world), frame_(frame), path_(std::move(path)) {}
  void OnAnimationPhase(float) override {
    if (world_.time.frameCount != frame_) return;
    if (GameObject* o = world_.Find(path_))
      o->SetLocalPosition(o->LocalPosition() + Vector3(0, 0.01f, 0));
  }

 private:
  World& world_;
  int64_t frame_;
  std::string path_;
};

struct KitchenSession {
  Recording recording;
  KitchenSession() {
    const std::string path = FreshDir() + "/session.dinerrec";
    std::string error;
    {
      RecordedWorld w;
      EXPECT_TRUE(w.recorder->RecordTo(path, error)) << error;
      EXPECT_EQ(w.world.LoadSceneNow("kitchen_room"), "");
      w.Play(180);
      EXPECT_TRUE(w.recorder->Finish(error)) << error;
    }
    EXPECT_TRUE(LoadRecording(path, recording, error)) << error;
  }
};

TEST(Replay, ARecordedSessionReplaysToTheSameStateEveryFrame) {
  KitchenSession s;
  ASSERT_EQ(s.recording.frames.size(), 180u);
  EXPECT_EQ(s.recording.frames[0].scenesBefore, std::vector<std::string>{"kitchen_room"});
  // The session moved things: a hash that never changed would prove nothing.
  std::set<uint64_t> hashes;
  for (const RecordedFrame& f : s.recording.frames)
    hashes.insert(f.hash);
  EXPECT_GT(hashes.size(), 100u);

  std::string printed;
  const ReplayVerdict v = Replay(s.recording, &printed);
  EXPECT_EQ(v.framesRun, 180u);
  EXPECT_EQ(v.firstDifferent, 0u) << printed;
  EXPECT_NE(printed.find("all 180 frames match the recording"), std::string::npos) << printed;
}

TEST(Replay, AChangedBuildIsCaughtAtTheFirstFrameThatDiffersAndNamesWhat) {
  KitchenSession s;
  std::string printed;
  const ReplayVerdict v = Replay(
      s.recording, [](World& w) { w.AddService(std::make_unique<NudgeAt>(w, 40, "/StartPos")); },
      &printed);
  EXPECT_EQ(v.firstDifferent, 40u) << printed;
  EXPECT_EQ(v.detailFrame, 60u);  // the first checkpoint after it
  ASSERT_FALSE(v.detail.empty());
  EXPECT_EQ(v.detail[0], "/StartPos: active flag, layer or transform");
  EXPECT_NE(printed.find("frame 40 of 180 differs from the recording"), std::string::npos)
      << printed;
}

// A script's teleport moves the world between frames, which no replay repeats: the replay
// names the frame and says why.
TEST(Replay, AWorldMovedWithoutInputIsNamedAsTheCause) {
  const std::string path = FreshDir() + "/teleported.dinerrec";
  std::string error;
  {
    RecordedWorld w;
    w.recorder->WatchOutsideChanges();
    ASSERT_TRUE(w.recorder->RecordTo(path, error)) << error;
    ASSERT_EQ(w.world.LoadSceneNow("kitchen_room"), "");
    w.Play(49);
    w.world.Find("/StartPos")->SetLocalPosition({3, 1, 0});
    w.Play(20);
    ASSERT_TRUE(w.recorder->Finish(error)) << error;
  }
  Recording recording;
  ASSERT_TRUE(LoadRecording(path, recording, error)) << error;
  // Only the frame after the move is marked: the frames themselves change nothing unseen.
  for (size_t i = 0; i < recording.frames.size(); ++i)
    EXPECT_EQ((recording.frames[i].flags & RecordedFrame::kOutside) != 0, i == 49) << i;
  std::string printed;
  const ReplayVerdict v = Replay(recording, &printed);
  EXPECT_EQ(v.firstDifferent, 50u) << printed;
  EXPECT_EQ(v.outsideFrame, 50u);
  EXPECT_NE(printed.find("changed the world without input before frame 50"), std::string::npos)
      << printed;
}

TEST(Replay, ReplayingNeverWritesThePlayersSettings) {
  KitchenSession s;
  const ReplayVerdict v = Replay(s.recording, [](World& w) {
    // Whatever the game stores during the replay stays in memory.
    auto* settings = w.GetService<Settings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->FilePath(), "");
    EXPECT_EQ(settings->GetFloat("sensitivityValue"), 1.5f);
  });
  EXPECT_EQ(v.firstDifferent, 0u);
}

TEST(Replay, ABugReportOfPartOfASessionSaysItCannotBeReplayed) {
  Recording r;
  r.header.kind = "bug report";
  r.header.replayable = false;
  r.header.firstFrame = 1201;
  r.frames.resize(3);
  const std::string why = ReplaySession::CannotReplay(r);
  EXPECT_NE(why.find("cannot be replayed"), std::string::npos) << why;
  EXPECT_NE(why.find("from frame 1201"), std::string::npos) << why;
  EXPECT_NE(ReplaySession::CannotReplay(Recording{}), "");
}

}  // namespace
}  // namespace diner
