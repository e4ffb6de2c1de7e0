/*
 * Feeds recorded input and screen size into the world in each frame's input phase and checks the
 * state hash at its end. next_ moves on only in OnEndOfFrame, so both phases of a frame read the
 * same entry. Once a hash differs, no more are compared; the replay just goes on to a checkpoint
 * for details. The recording is held by reference and must outlive the replayer.
 */
#include "app/replay/frame_replayer.h"

#include <algorithm>

#include "platform/core/state_hash.h"
#include "platform/core/world.h"

namespace diner {
namespace {

// Lines naming what differs: enough to start from, short enough to read.
constexpr size_t kDetailLines = 12;

}  // namespace

FrameReplayer::FrameReplayer(World& world, const Recording& recording)
    : world_(world), recording_(recording) {
  for (size_t i = 0; i < recording.checkpoints.size(); ++i) {
    checkpointAt_[recording.checkpoints[i].frame] = i;
    lastCheckpoint_ = std::max(lastCheckpoint_, recording.checkpoints[i].frame);
  }
  done_ = recording.frames.empty();
}

void FrameReplayer::OnInputPhase() {
  if (done_ || next_ >= recording_.frames.size()) return;
  inFrame_ = true;
  const RecordedFrame& f = recording_.frames[next_];
  f.input.Apply(world_.input);
  if (f.screenWidth != world_.screen.Width() || f.screenHeight != world_.screen.Height()) {
    Resolution r = world_.screen.Current();
    r.width = f.screenWidth;
    r.height = f.screenHeight;
    world_.screen.SetActual(r, world_.screen.FullScreen());
  }
}

void FrameReplayer::OnEndOfFrame() {
  if (!inFrame_) return;
  inFrame_ = false;
  const RecordedFrame& f = recording_.frames[next_++];
  // next_ has moved on, so this is the 1-based number that checkpoints use: entry 0 gives frame 1.
  const uint64_t frame = next_;
  verdict_.framesRun = frame;
  auto checkpoint = checkpointAt_.find(frame);
  if (verdict_.firstDifferent == 0 && (f.flags & RecordedFrame::kHashed)) {
    const uint64_t hash = StateHash::Of(world_);
    if (hash != f.hash) {
      verdict_.firstDifferent = frame;
      verdict_.recordedHash = f.hash;
      verdict_.replayedHash = hash;
      for (uint64_t i = frame; i >= 1; --i)
        if (recording_.frames[i - 1].flags & RecordedFrame::kOutside) {
          verdict_.outsideFrame = i;
          break;
        }
    }
  }
  if (verdict_.firstDifferent != 0) {
    // With checkpoints at 600 and 1200, a difference at frame 650 runs on to 1200; one at 1210
    // ends at once, without details.
    if (checkpoint != checkpointAt_.end()) {
      verdict_.detailFrame = frame;
      verdict_.detail = StateHash::Differences(
          world_, recording_.checkpoints[checkpoint->second].objects, kDetailLines);
      done_ = true;
    } else if (frame >= lastCheckpoint_) {
      done_ = true;
    }
  }
  if (next_ >= recording_.frames.size()) done_ = true;
}

}  // namespace diner
