// A replay: plays a recording back into a fresh world and says whether every frame reached
// the state it reached when it was recorded. Headless it runs as fast as it can; in a window
// at the recorded pace. The world is set up from the recording (seed, touch, ads, language,
// and the stored settings in memory only, so the player's settings file is never read or
// written).
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/replay/frame_replayer.h"
#include "app/replay/recording.h"
#include "platform/core/engine_options.h"

namespace diner {

class World;

class ReplaySession {
 public:
  // Exit codes of Run: every frame matched, or a frame differs or the file cannot be replayed.
  static constexpr int kSame = 0;
  static constexpr int kDifferent = 1;

  // The engine options a recording was made with; headless unless `window`.
  static EngineOptions OptionsFor(const RecordHeader& header, bool window);
  // "" when `recording` can be replayed; otherwise why not.
  static std::string CannotReplay(const Recording& recording);

  // `fileName` names the recording in messages.
  ReplaySession(World& world, const Recording& recording, std::string fileName);

  // Runs every frame (paced at the recorded frame times when `paced`) until the last, the
  // first difference has been named, the game quits or `stop` says so; prints the verdict.
  int Run(bool paced, std::ostream& out, const std::function<bool()>& stop = {});

  const ReplayVerdict& Verdict() const { return replayer_->Verdict(); }
  double WallSeconds() const { return wallSeconds_; }

 private:
  void Print(std::ostream& out) const;

  World& world_;
  const Recording& recording_;
  std::string fileName_;
  FrameReplayer* replayer_;
  double wallSeconds_ = 0;
  double recordedSeconds_ = 0;  // the frame times of the frames that ran
};

}  // namespace diner
