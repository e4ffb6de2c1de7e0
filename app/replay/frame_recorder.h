// The frame recorder: takes down every frame of the session as it runs. In the input phase
// (added before the interface, after the window and the touch rig have fed Input) it keeps
// the fed input, the frame time and the screen size; at the end of the frame it takes the
// state hash. Scenes loaded between frames (the start scene, a script's `scene`) are kept
// so a replay loads them at the same point. It streams to a record file (--record), keeps
// the bug-report ring (F9 writes it into the data directory), or both.
//
// Cost: one state hash a frame while it writes a file or its ring still holds the whole
// session (a long session's ring is for reading only, so it stops hashing); a checkpoint
// every header.checkpointEvery frames.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "app/replay/bug_report_ring.h"
#include "app/replay/record_file.h"
#include "app/replay/recording.h"
#include "platform/core/service.h"

namespace diner {

class World;

class FrameRecorder final : public Service {
 public:
  FrameRecorder(World& world, RecordHeader header);
  ~FrameRecorder() override;  // finishes a file that Finish did not

  // Streams the session to `path`; false with `error` when it cannot be created.
  bool RecordTo(const std::string& path, std::string& error);
  // Keeps the last minute for F9; bug reports go into `dir` ("": F9 says it cannot save).
  void KeepBugReports(std::string dir);
  // Marks frames before which the world changed without input (a script's teleport, aim or
  // call), so a replay that differs there can say why. Costs a second hash a frame.
  void WatchOutsideChanges() { watchOutside_ = true; }
  // Writes the last checkpoint and the end block; false with `error` when the file could
  // not be written (the recording is then not complete).
  bool Finish(std::string& error);
  // Writes a bug report now; its path, or "" (with a warning in the log) when it could not.
  std::string WriteBugReport();

  uint64_t Frames() const { return frames_; }
  const BugReportRing* Ring() const { return ring_.get(); }

  void OnInputPhase() override;
  void OnEndOfFrame() override;
  void OnSceneLoaded() override;

 private:
  bool Hashing() const { return file_.is_open() || (ring_ && ring_->Whole()); }
  void Flush(bool all);
  Checkpoint TakeCheckpoint(uint64_t& hash) const;

  World& world_;
  RecordHeader header_;
  std::string path_;  // the record file, while it is written
  std::ofstream file_;
  RecordEncoder encoder_;
  std::string writeError_;  // the first write that failed
  std::unique_ptr<BugReportRing> ring_;
  std::string reportDir_;
  RecordedFrame current_;            // the frame that is running
  std::vector<std::string> scenes_;  // loaded since the last frame
  uint64_t frames_ = 0;
  uint64_t lastCheckpoint_ = 0;  // frame of the last checkpoint written
  uint64_t lastHash_ = 0;        // at the end of the last frame
  bool inFrame_ = false;
  bool watchOutside_ = false;
  bool finished_ = false;
};

}  // namespace diner
