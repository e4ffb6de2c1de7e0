// Replaying headless against real time: a recorded minute of the diner (or the test
// kitchen) played back with every frame's state hash compared, and the state hash alone.
// "x_real_time" is recorded seconds per wall-clock second of replay.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/replay/frame_recorder.h"
#include "app/replay/replay_session.h"
#include "bench/bench_options.h"
#include "platform/core/state_hash.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "platform/engine/engine_setup.h"
#include "platform/ui/ui_service.h"

namespace diner {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// `seconds` of `scene` at 60 frames a second: walking, turning and clicking.
Recording RecordMinute(const char* scene, int seconds) {
  World world;
  EngineOptions options = BenchOptions("diner-replay-bench");
  InstallEngine(world, options);
  RecordHeader header;
  header.seed = options.seed;
  header.settings = world.GetService<Settings>()->ToText();
  auto* recorder =
      world.AddServiceBefore<UiService>(std::make_unique<FrameRecorder>(world, header));
  const std::string path = options.dataDir + "/bench.dinerrec";
  std::filesystem::create_directories(options.dataDir);
  std::string error;
  recorder->RecordTo(path, error);
  world.LoadSceneNow(scene);
  for (int i = 0; i < seconds * 60; ++i) {
    world.input.SetAxisOverride("Vertical", (i / 120) % 2 ? 1.0f : 0.0f);
    world.input.AddPointerDelta({(i / 90) % 2 ? 3.0f : -3.0f, 0});
    world.input.SetButtonState(0, i % 97 == 0);
    world.Frame(kFrame);
  }
  recorder->Finish(error);
  Recording r;
  LoadRecording(path, r, error);
  return r;
}

void ReplayHeadless(benchmark::State& state, const char* scene) {
  const Recording recording = RecordMinute(scene, 60);
  double recorded = 0, wall = 0;
  for (auto _ : state) {
    World world;
    InstallEngine(world, ReplaySession::OptionsFor(recording.header, false));
    ReplaySession session(world, recording, "bench");
    std::ostringstream out;
    session.Run(false, out);
    recorded += 60;
    wall += session.WallSeconds();
  }
  state.counters["x_real_time"] = wall > 0 ? recorded / wall : 0;
  state.counters["frames"] = static_cast<double>(recording.frames.size());
  // The state hash after the minute, in two halves (a counter is a double): a change in what
  // the game does shows here first.
  const uint64_t last = recording.frames.empty() ? 0 : recording.frames.back().hash;
  state.counters["end_hash_hi"] = static_cast<double>(last >> 32);
  state.counters["end_hash_lo"] = static_cast<double>(last & 0xffffffffu);
}
BENCHMARK_CAPTURE(ReplayHeadless, diner, "diner")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(ReplayHeadless, kitchen_room, "kitchen_room")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The hash of the whole diner, once a frame while recording or replaying.
void StateHashOfTheDiner(benchmark::State& state) {
  World world;
  InstallEngine(world, BenchOptions("diner-replay-bench"));
  world.LoadSceneNow("diner");
  for (int i = 0; i < 10; ++i)
    world.Frame(kFrame);
  for (auto _ : state)
    benchmark::DoNotOptimize(StateHash::Of(world));
  state.counters["objects"] = static_cast<double>(StateHash::PerObject(world).size());
}
BENCHMARK(StateHashOfTheDiner)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace diner
