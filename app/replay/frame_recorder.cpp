/*
 * Turns each running frame into an encoded block and passes it to the open record file, the
 * bug-report ring or both. OnInputPhase starts current_ with the input, time and screen size, and
 * OnEndOfFrame adds the hash and encodes it; inFrame_ pairs the two. lastHash_ carries the state
 * from one frame's end to the next one's start, where outside changes are looked for. File bytes
 * wait in encoder_ until Flush writes them, and Finish must run, at the latest from the
 * destructor, for the file to get its end block.
 */
#include "app/replay/frame_recorder.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/state_hash.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"

namespace diner {
namespace {

// Bytes gathered before they go to the file: a write every few seconds of play.
constexpr size_t kFlushBytes = size_t{64} << 10;

// Looks in the captured input, not the live one; a key that is not listed counts as not pressed.
bool WentDown(const InputFrame& f, Key key) {
  for (const auto& [k, bits] : f.keys)
    if (k == static_cast<uint16_t>(key)) return bits & InputFrame::kDown;
  return false;
}

// bug-report-20261230-052112.dinerrec, with -2, -3 ... when one is already there.
std::string ReportPath(const std::string& dir) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = dir + "/bug-report-" + stamp;
  std::string path = base + ".dinerrec";
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(path, ec) && n < 100; ++n)
    path = base + "-" + std::to_string(n) + ".dinerrec";
  return path;
}

// By LogType, for the log lines of a bug report.
constexpr const char* kLogTypeNames[] = {"debug", "info", "warning", "error"};

}  // namespace

FrameRecorder::FrameRecorder(World& world, RecordHeader header)
    : world_(world), header_(std::move(header)) {}

// Finish may hash the world for a last checkpoint, so world_ must outlive the recorder.
FrameRecorder::~FrameRecorder() {
  std::string ignored;
  if (file_.is_open()) Finish(ignored);
}

bool FrameRecorder::RecordTo(const std::string& path, std::string& error) {
  file_.open(path, std::ios::binary | std::ios::trunc);
  if (!file_) {
    error = path + ": cannot be written (" + std::strerror(errno) + ")";
    return false;
  }
  path_ = path;
  // The header only goes into the encoder here and reaches the disk with the first Flush.
  encoder_.Header(header_);
  return true;
}

void FrameRecorder::KeepBugReports(std::string dir) {
  ring_ = std::make_unique<BugReportRing>();
  reportDir_ = std::move(dir);
}

void FrameRecorder::OnInputPhase() {
  inFrame_ = true;
  current_ = {};
  current_.scenesBefore = std::move(scenes_);
  scenes_.clear();
  current_.dt = world_.time.unscaledDeltaTime;
  current_.screenWidth = world_.screen.Width();
  current_.screenHeight = world_.screen.Height();
  current_.input = InputFrame::Capture(world_.input);
  // lastHash_ means something only after a first frame, and a scene load changes the world by
  // itself, so both cases are left out before the hashes are compared.
  if (watchOutside_ && frames_ > 0 && current_.scenesBefore.empty() && Hashing() &&
      StateHash::Of(world_) != lastHash_)
    current_.flags |= RecordedFrame::kOutside;
}

Checkpoint FrameRecorder::TakeCheckpoint(uint64_t& hash) const {
  Checkpoint c;
  c.frame = frames_;
  c.objects = StateHash::PerObject(world_);
  hash = StateHash::Combine(c.objects);
  return c;
}

void FrameRecorder::OnEndOfFrame() {
  if (!inFrame_) return;  // a frame the recorder joined after its input phase
  inFrame_ = false;
  ++frames_;
  // With checkpointEvery at 600 this holds after frames 600, 1200 and so on; it must not be 0
  // while a file is open.
  const bool checkpoint = file_.is_open() && frames_ % header_.checkpointEvery == 0;
  Checkpoint c;
  if (checkpoint) {
    // The per-object hashes combine into the frame's hash, which spares a second pass over the
    // world.
    c = TakeCheckpoint(lastHash_);
  } else if (Hashing()) {
    lastHash_ = StateHash::Of(world_);
  }
  if (Hashing()) {
    current_.hash = lastHash_;
    current_.flags |= RecordedFrame::kHashed;
  }
  std::string blocks = RecordEncoder::FrameBlock(current_);
  if (file_.is_open()) {
    encoder_.Append(blocks);
    if (checkpoint) {
      encoder_.CheckpointBlock(c);
      lastCheckpoint_ = frames_;
    }
    Flush(false);
  }
  if (ring_) {
    ring_->Push(std::move(blocks), current_.dt);
    // Checked after Push, so the report includes the frame in which F9 went down.
    if (WentDown(current_.input, Key::F9)) WriteBugReport();
  }
}

void FrameRecorder::OnSceneLoaded() {
  if (!inFrame_) scenes_.push_back(world_.SceneName());
}

void FrameRecorder::Flush(bool all) {
  if (!all && encoder_.Pending() < kFlushBytes) return;
  // Taken even after a failed write, and then dropped, so the encoder does not grow for the rest
  // of the session.
  const std::string bytes = encoder_.Take();
  if (!writeError_.empty()) return;
  file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file_) writeError_ = std::strerror(errno);
}

bool FrameRecorder::Finish(std::string& error) {
  if (!file_.is_open()) return true;
  // After 1250 frames with the last checkpoint at 1200, one more is written for 1250. With no
  // frames both numbers are 0, hence the second test.
  if (lastCheckpoint_ != frames_ || frames_ == 0) {
    uint64_t ignored = 0;
    encoder_.CheckpointBlock(TakeCheckpoint(ignored));
  }
  encoder_.End(frames_);
  Flush(true);
  file_.close();
  if (writeError_.empty() && file_.fail()) writeError_ = std::strerror(errno);
  if (writeError_.empty()) return true;
  error = path_ + ": the recording could not be written whole (" + writeError_ + ")";
  return false;
}

std::string FrameRecorder::WriteBugReport() {
  if (!ring_) return "";
  if (reportDir_.empty()) {
    world_.log.Warning("Bug report not saved: there is no data directory (--data-dir DIR)");
    return "";
  }
  RecordHeader header = header_;
  // A report of part of a session is read, not replayed: the settings it needs are today's.
  if (!ring_->Whole())
    if (const auto* settings = world_.GetService<Settings>()) header.settings = settings->ToText();
  std::vector<std::string> log;
  for (const LogEntry& e : world_.log.History())
    log.push_back(std::string(kLogTypeNames[static_cast<int>(e.type)]) + ": " +
                  StripColorTags(e.message));
  uint64_t ignored = 0;
  Checkpoint end;
  if (ring_->Whole()) end = TakeCheckpoint(ignored);
  const std::string bytes = ring_->Encode(header, end, log);

  std::error_code ec;
  std::filesystem::create_directories(reportDir_, ec);
  const std::string path = ReportPath(reportDir_);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // A failed open, write or close leaves the stream in a failed state, so this one test after
  // close covers them all.
  if (!out) {
    world_.log.Warning("Bug report not saved: " + path + " cannot be written (" +
                       std::strerror(errno) + ")");
    return "";
  }
  char what[160];
  std::snprintf(what, sizeof what, "the last %.0f s of input, %zu log lines and the settings",
                ring_->Span(), log.size());
  world_.log.Info("Bug report saved: " + path + " (" + what + "; " +
                  (ring_->Whole() ? "it replays with diner --replay FILE)"
                                  : "for reading: it starts mid-session, so it does not replay)"));
  return path;
}

}  // namespace diner
