/*
 * Steps a world through the frames of a recording and reports whether the states agree.
 * CannotReplay and OptionsFor are static, so a caller can check the recording and build the engine
 * options before there is a world; the constructor then adds a FrameReplayer to that world. Run
 * takes scenes and time steps from the recording, while the result of the comparison is read from
 * the replayer's verdict, which Run turns into an exit code and Print into text.
 */
#include "app/replay/replay_session.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/core/world.h"
#include "platform/ui/ui_service.h"

namespace diner {

EngineOptions ReplaySession::OptionsFor(const RecordHeader& header, bool window) {
  EngineOptions options;
  options.headless = !window;
  options.touch = header.touch;
  options.dev = header.dev;
  options.seed = header.seed;
  // Any value but "local" turns ads off, so an unknown one is not an error.
  options.ads = header.ads == "local" ? AdsMode::Local : AdsMode::Off;
  options.language = header.lang;
  options.settingsSnapshot = header.settings;
  return options;
}

std::string ReplaySession::CannotReplay(const Recording& r) {
  if (!r.header.replayable)
    return "a " + r.header.kind + " of the last part of a longer session (from frame " +
           std::to_string(r.header.firstFrame) +
           "): it holds the input, the log and the settings to read, and cannot be replayed "
           "without the frames before it";
  // An empty recording has to be refused before Run: 0 of 0 frames would pass for a full match,
  // and Print then reads frames.back().
  if (r.frames.empty()) return "it holds no frame";
  return "";
}

ReplaySession::ReplaySession(World& world, const Recording& recording, std::string fileName)
    : world_(world), recording_(recording), fileName_(std::move(fileName)) {
  // The world takes ownership of the replayer and replayer_ only borrows it. World and recording
  // are held by reference, so both must outlive the session.
  replayer_ = world.AddServiceBefore<UiService>(std::make_unique<FrameReplayer>(world, recording));
}

int ReplaySession::Run(bool paced, std::ostream& out, const std::function<bool()>& stop) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  double due = 0;
  // The recorded frames say when the session ended; a quit the game asked for headless (a
  // soak presses Quit and plays on) does not. In a window a quit is the viewer closing it.
  while (!replayer_->Done() && !(paced && world_.QuitRequested()) && !(stop && stop())) {
    const RecordedFrame& f = recording_.frames[replayer_->Next()];
    for (const std::string& scene : f.scenesBefore)
      if (std::string e = world_.LoadSceneNow(scene); !e.empty()) {
        // This way out skips Print and leaves wallSeconds_ at 0; the message here is the whole
        // report.
        out << fileName_ << ": the recorded scene " << scene << " does not load: " << e << "\n";
        return kDifferent;
      }
    world_.Frame(f.dt);
    recordedSeconds_ += f.dt;
    if (paced) {
      // Deadlines are counted from `start`, so delays do not add up: with frames of 0.02 s the
      // third is due at 0.06 s, and after a slow frame the next sleeps are shorter.
      due += f.dt;
      std::this_thread::sleep_until(
          start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(due)));
    }
  }
  wallSeconds_ = std::chrono::duration<double>(Clock::now() - start).count();
  Print(out);
  // Both tests are needed: a run stopped early has no difference yet still returns kDifferent,
  // though Print says its frames matched.
  return Verdict().firstDifferent == 0 && Verdict().framesRun == recording_.frames.size()
             ? kSame
             : kDifferent;
}

void ReplaySession::Print(std::ostream& out) const {
  const ReplayVerdict& v = Verdict();
  const size_t total = recording_.frames.size();
  char line[256];
  if (v.firstDifferent == 0) {
    if (v.framesRun < total) {
      out << fileName_ << ": stopped after frame " << v.framesRun << " of " << total
          << (world_.QuitRequested() ? " (the game quit)" : "") << "; those frames matched\n";
      return;
    }
    std::snprintf(line, sizeof line,
                  "%s: all %zu frames match the recording (%.1f s recorded, replayed in %.2f s: "
                  "%.1fx real time); end state %016llx\n",
                  fileName_.c_str(), total, recordedSeconds_, wallSeconds_,
                  wallSeconds_ > 0 ? recordedSeconds_ / wallSeconds_ : 0.0,
                  static_cast<unsigned long long>(recording_.frames.back().hash));
    out << line;
    return;
  }
  std::snprintf(line, sizeof line,
                "%s: frame %llu of %zu differs from the recording (state %016llx recorded, "
                "%016llx replayed)\n",
                fileName_.c_str(), static_cast<unsigned long long>(v.firstDifferent), total,
                static_cast<unsigned long long>(v.recordedHash),
                static_cast<unsigned long long>(v.replayedHash));
  out << line;
  if (v.outsideFrame)
    out << "  the recording's script changed the world without input before frame "
        << v.outsideFrame << " (teleport, aim or call), which a replay does not repeat\n";
  if (v.detailFrame) {
    out << "  at frame " << v.detailFrame << ", where the recording kept each object's state:\n";
    for (const std::string& d : v.detail)
      out << "    " << d << "\n";
  }
  if (!recording_.header.build.empty()) out << "  recorded by " << recording_.header.build << "\n";
}

}  // namespace diner
