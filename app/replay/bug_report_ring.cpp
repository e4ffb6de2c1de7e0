/*
 * Keeps encoded frames in a queue, with running totals of time and bytes that Push updates at both
 * ends, and Encode joins them into one record file.
 */
#include "app/replay/bug_report_ring.h"

#include "app/replay/record_file.h"

namespace diner {

void BugReportRing::Push(std::string blocks, float dt) {
  bytes_ += blocks.size();
  span_ += dt;
  frames_.push_back({std::move(blocks), dt});
  // The newest frame always stays, whatever its size.
  while (frames_.size() > 1 &&
         (span_ > seconds || frames_.size() > maxFrames || bytes_ > maxBytes)) {
    bytes_ -= frames_.front().blocks.size();
    span_ -= frames_.front().dt;
    frames_.pop_front();
    ++dropped_;
  }
}

std::string BugReportRing::Encode(RecordHeader header, const Checkpoint& end,
                                  const std::vector<std::string>& log) const {
  header.kind = "bug report";
  header.replayable = Whole();
  // dropped_ counts frames lost from the front, so after 100 drops the first frame kept is number
  // 101.
  header.firstFrame = dropped_ + 1;
  RecordEncoder e;
  e.Header(header);
  for (const Entry& f : frames_)
    e.Append(f.blocks);
  if (Whole()) e.CheckpointBlock(end);
  e.Log(log);
  e.End(frames_.size());
  return e.Take();
}

}  // namespace diner
