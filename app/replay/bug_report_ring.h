// The bug-report ring: the encoded frames of the last 60 seconds of play (bounded in time,
// frame count and bytes), written with the log and the settings into one record file when
// the player presses F9. While it still holds every frame since the session began the file
// can be replayed; after that it is a report to read, and its header says so.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/replay/recording.h"

namespace diner {

class BugReportRing {
 public:
  float seconds = 60;                  // the span kept
  size_t maxFrames = 60 * 1000;        // 60 s at the highest frame rate the game runs
  size_t maxBytes = size_t{16} << 20;  // typed text cannot grow it past this

  // Adds one frame's blocks (its scene loads and the frame, as RecordEncoder makes them).
  void Push(std::string blocks, float dt);
  // True while no frame has been dropped: the ring holds the whole session.
  bool Whole() const { return dropped_ == 0; }
  size_t Frames() const { return frames_.size(); }
  float Span() const { return span_; }
  size_t Bytes() const { return bytes_; }

  // The record file: `header` (kind, replayable and first frame set here), the frames,
  // `end` as the last checkpoint when the ring is whole, and the log lines.
  std::string Encode(RecordHeader header, const Checkpoint& end,
                     const std::vector<std::string>& log) const;

 private:
  struct Entry {
    std::string blocks;
    float dt = 0;
  };
  std::deque<Entry> frames_;
  float span_ = 0;
  size_t bytes_ = 0;
  uint64_t dropped_ = 0;
};

}  // namespace diner
