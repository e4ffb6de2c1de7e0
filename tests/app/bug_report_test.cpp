/*
 * Presses F9 in a recorded world and examines the bug report that results. A short session must
 * give a file that replays from its first frame, while a long one keeps only its last minute and
 * is marked as not replayable. The ring buffer that enforces the size limit is tested directly,
 * without a world. The report's path is learned from the log, so the wording of that line matters
 * to these tests.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/replay_world.h"

namespace diner {
namespace {

using testing::FreshDir;
using testing::RecordedWorld;
using testing::Replay;

// Taps F9 in the frame after `frames` frames of `dt`, and returns the report's path from the
// one log line that names it.
std::string PressF9After(RecordedWorld& w, int frames, float dt) {
  for (int i = 0; i < frames; ++i)
    w.world.Frame(dt);
  const uint64_t before = w.world.log.Written();
  w.world.input.SetKeyState(Key::F9, true);
  w.world.Frame(dt);
  w.world.input.SetKeyState(Key::F9, false);
  const auto& history = w.world.log.History();
  // The history is capped, so its size may stay the same while lines are added. The running total
  // gives the number of new lines, and the search covers only those, limited to what the history
  // still holds.
  const size_t fresh = static_cast<size_t>(w.world.log.Written() - before);
  for (size_t i = history.size() - std::min(fresh, history.size()); i < history.size(); ++i) {
    const std::string& m = history[i].message;
    const std::string prefix = "Bug report saved: ";
    // The path ends at the first " (" in the message, so a directory containing that sequence
    // would cut it short.
    if (m.rfind(prefix, 0) == 0) return m.substr(prefix.size(), m.find(" (") - prefix.size());
  }
  return "";
}

TEST(BugReport, F9InAShortSessionSavesInputLogAndSettingsThatReplay) {
  const std::string dir = FreshDir();
  RecordedWorld w;
  w.recorder->KeepBugReports(dir);
  ASSERT_EQ(w.world.LoadSceneNow("kitchen_room"), "");
  w.world.log.Warning("the patty went through the grill");
  w.Play(120);
  const std::string path = PressF9After(w, 0, 1.0f / 60);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(std::filesystem::path(path).parent_path(), dir);
  EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("bug-report-", 0), 0u);

  Recording report;
  std::string error;
  ASSERT_TRUE(LoadRecording(path, report, error)) << error;
  EXPECT_EQ(report.header.kind, "bug report");
  EXPECT_TRUE(report.header.replayable);
  // The 120 played frames plus the one in which F9 went down.
  EXPECT_EQ(report.frames.size(), 121u);
  EXPECT_NE(report.header.settings.find("\"sensitivityValue\": 1.5"), std::string::npos)
      << report.header.settings;
  bool logged = false;
  for (const std::string& line : report.log)
    logged |= line == "warning: the patty went through the grill";
  EXPECT_TRUE(logged);

  const ReplayVerdict v = Replay(report);
  EXPECT_EQ(v.framesRun, 121u);
  EXPECT_EQ(v.firstDifferent, 0u);
}

TEST(BugReport, ALongSessionKeepsTheLastMinuteOnlyAndSaysItIsForReading) {
  const std::string dir = FreshDir();
  RecordedWorld w;
  w.recorder->KeepBugReports(dir);
  for (int i = 0; i < 1500; ++i)
    w.world.log.Info("line " + std::to_string(i));
  // 90 s at 10 frames a second.
  const std::string path = PressF9After(w, 899, 0.1f);
  ASSERT_FALSE(path.empty());
  Recording report;
  std::string error;
  ASSERT_TRUE(LoadRecording(path, report, error)) << error;
  EXPECT_FALSE(report.header.replayable);
  // One minute at 0.1 seconds a frame is 600 frames; one either way is allowed for rounding of the
  // summed times.
  EXPECT_LE(report.frames.size(), 601u);
  EXPECT_GE(report.frames.size(), 599u);
  // 900 frames ran and about 600 are kept, so the first one kept is near number 300.
  EXPECT_GT(report.header.firstFrame, 290u);
  // The 1500 lines written exceed the limit, so the report holds exactly as many as the log
  // retains.
  EXPECT_EQ(report.log.size(), Log::kHistoryLimit);
  EXPECT_NE(ReplaySession::CannotReplay(report), "");
  // A minute of frames and a thousand log lines: a small file.
  EXPECT_LT(std::filesystem::file_size(path), 200u * 1024);
}

TEST(BugReport, TheRingStaysWithinItsBytesWhateverAFrameHolds) {
  BugReportRing ring;
  ring.maxBytes = 10000;
  // 100,000 bytes are pushed against a bound of 10,000, so old frames must be dropped, and the
  // ring no longer counts as whole.
  for (int i = 0; i < 100; ++i)
    ring.Push(std::string(1000, 'x'), 0.01f);
  EXPECT_LE(ring.Bytes(), 10000u);
  EXPECT_FALSE(ring.Whole());
  // One frame larger than the bound is still kept: the newest frame always is.
  ring.Push(std::string(20000, 'y'), 0.01f);
  // The 20,000 byte frame drives out all the others and stays, although it alone exceeds the
  // bound.
  EXPECT_EQ(ring.Frames(), 1u);
}

TEST(BugReport, WithoutADataDirectoryF9WarnsAndSavesNothing) {
  RecordedWorld w;
  w.recorder->KeepBugReports("");
  EXPECT_EQ(PressF9After(w, 3, 1.0f / 60), "");
  EXPECT_NE(w.world.log.History().back().message.find("Bug report not saved"), std::string::npos);
}

}  // namespace
}  // namespace diner
