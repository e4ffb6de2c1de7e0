// The frame replayer: puts a recording's frames back into the world one by one. In the input
// phase (added before the interface, like the recorder) it replaces the fed input and the
// screen size with the recorded ones, whatever the window fed; at the end of the frame it
// compares the state hash with the recorded one. At the first frame that differs it notes
// the frame and both hashes, then runs on to the next checkpoint to name the objects and
// components that differ there, and is done.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/replay/recording.h"
#include "platform/core/service.h"

namespace diner {

class World;

struct ReplayVerdict {
  uint64_t framesRun = 0;
  uint64_t firstDifferent = 0;  // 0 while every frame matched
  uint64_t recordedHash = 0, replayedHash = 0;
  uint64_t detailFrame = 0;         // the checkpoint that `detail` compares, 0 for none
  std::vector<std::string> detail;  // "/Room/Probe: CoreProbe", one line per object
  uint64_t outsideFrame = 0;        // the last frame up to the first difference before which the
                                    // recording's world changed without input, 0 for none
};

class FrameReplayer final : public Service {
 public:
  FrameReplayer(World& world, const Recording& recording);

  // True once there is nothing more to learn: every frame ran, or a difference was found
  // and named (or no checkpoint is left to name it).
  bool Done() const { return done_; }
  // The frame that runs next, 0-based into the recording's frames.
  size_t Next() const { return next_; }
  const ReplayVerdict& Verdict() const { return verdict_; }

  void OnInputPhase() override;
  void OnEndOfFrame() override;

 private:
  World& world_;
  const Recording& recording_;
  std::unordered_map<uint64_t, size_t> checkpointAt_;  // frame -> index in checkpoints
  uint64_t lastCheckpoint_ = 0;
  size_t next_ = 0;
  bool inFrame_ = false;
  bool done_ = false;
  ReplayVerdict verdict_;
};

}  // namespace diner
