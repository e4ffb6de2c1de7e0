/*
 * Drives the world frame by frame, either for a fixed number of equal steps or at the pace of the
 * clock. Both loops end on the world's quit request, a caught signal or a failed scene load, and
 * return an exit code. The signal handler only stores a number, which the loops and the watch
 * service poll, so handlers must be installed before a loop starts. EndByInterrupt comes last,
 * after any cleanup, because it ends the process.
 */
#include "app/frame_loop.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/world.h"
#include "platform/data/scene_files.h"
#include "platform/render/render_service.h"

namespace diner {
namespace {

volatile std::sig_atomic_t interrupted = 0;  // the signal's number

void OnInterrupt(int signal) {
  // Little more than setting such a flag is allowed inside a signal handler; the real work waits
  // for the polling code.
  interrupted = signal;
}

// Turns the signal into the game's own quit request, from the first phase of a frame.
class InterruptWatch final : public Service {
 public:
  explicit InterruptWatch(World& world) : world_(world) {}
  void OnInputPhase() override {
    // The number is never reset, so the request is repeated on every later frame.
    if (interrupted) world_.RequestQuit();
  }

 private:
  World& world_;
};

// A long stall (a breakpoint, a dragged window) is not simulated as one giant frame.
constexpr float kMaxWindowFrame = 0.25f;

}  // namespace

void FrameLoop::HandleInterrupts() {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
}

void FrameLoop::HandleInterrupts(World& world) {
  HandleInterrupts();
  world.AddService(std::make_unique<InterruptWatch>(world));
}

bool FrameLoop::Interrupted() {
  return interrupted != 0;
}

int FrameLoop::InterruptSignal() {
  return interrupted;
}

void FrameLoop::EndByInterrupt() {
  const int signal = interrupted;
  if (!signal) return;
  std::fprintf(stderr, "diner: stopped by %s\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
  // The default signal action ends the process without flushing stdio, so buffered output is
  // written out first.
  std::fflush(nullptr);
  // With OnInterrupt still installed, raise would only store the number again and return.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

bool FrameLoop::SceneLoadsOk(const World& world) {
  const auto* scenes = world.GetService<SceneFiles>();
  // A world without the scene service counts as loaded.
  if (!scenes || scenes->LastError().empty()) return true;
  std::fprintf(stderr, "diner: %s\n", scenes->LastError().c_str());
  return false;
}

bool FrameLoop::HasWindow(const World& world) {
  const RenderService* render = RenderService::Of(world);
  if (render && !render->Headless()) return true;
  const std::string why = render ? render->WindowError() : "the game has no renderer";
  std::fprintf(stderr,
               "diner: no window could be opened (%s); --headless runs without one, as in "
               "diner --headless --seconds S\n",
               why.c_str());
  return false;
}

int FrameLoop::RunHeadless(World& world, float seconds, int fps, std::ostream& out) {
  const float dt = 1.0f / static_cast<float>(fps);
  const double start = world.time.unscaledTime;
  int64_t frames = 0;
  // Counted in frames, so float rounding cannot add or drop one.
  const int64_t wanted = static_cast<int64_t>(static_cast<double>(seconds) * fps + 0.5);
  // The note changes nothing in the run: at 2 fps with a 0.1 s maximum, 10 s is still 20 frames
  // but about 2 s of game time.
  if (dt > world.time.maximumDeltaTime) {
    char note[200];
    std::snprintf(note, sizeof note,
                  "diner: at --fps %d a frame passes at most %.3f s of game time, so these %.3f s "
                  "of frames give about %.3f s of game time\n",
                  fps, world.time.maximumDeltaTime, seconds,
                  static_cast<double>(wanted) * world.time.maximumDeltaTime);
    out << note;
  }
  while (frames < wanted && !world.QuitRequested() && !interrupted) {
    world.Frame(dt);
    ++frames;
    if (!SceneLoadsOk(world)) return kSceneError;
  }
  char line[128];
  std::snprintf(line, sizeof line, "ran %lld frames; game time %.3f s (%.3f s unscaled)\n",
                static_cast<long long>(frames), world.time.time, world.time.unscaledTime - start);
  out << line;
  return kOk;
}

int FrameLoop::RunWindowed(World& world, std::optional<float> seconds) {
  if (!HasWindow(world)) return kNoWindow;
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  bool drawn = false;
  while (!world.QuitRequested() && !interrupted) {
    const Clock::time_point now = Clock::now();
    const float dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxWindowFrame);
    // Taken at the top of the frame, so the next step also covers this frame's work and sleep.
    last = now;
    world.Frame(dt);
    // What bench/launch_bench.cpp times the launch by.
    if (!drawn) world.log.Debug("First frame drawn");
    drawn = true;
    if (!SceneLoadsOk(world)) return kSceneError;
    if (seconds && world.time.unscaledTime >= *seconds) break;
    if (const int target = world.time.targetFrameRate; target > 0) {
      const auto frame =
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
      // The deadline counts from the frame's start: at a target of 50, a frame that took 8 ms
      // sleeps about 12 ms, and one over 20 ms does not sleep.
      std::this_thread::sleep_until(now + frame);
    }
  }
  return kOk;
}

}  // namespace diner
