// The diner's own figures: launch to the main menu, a headless frame in play with a customer
// walking, and the window at 1280 × 720 with the retro look, with the process's resident memory.
// The window figures need a display: run under xvfb-run (scripts/bench-report does). The
// headless frame in instructions:
//   valgrind --tool=callgrind --instr-atstart=no build/release/bench/bench_diner
//     --benchmark_filter=HeadlessFramePlaying --benchmark_min_time=0.01   (one line)
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/bench_options.h"
#include "bench/callgrind_marks.h"
#include "bench/process_memory.h"
#include "customers/customer.h"
#include "customers/customers_controller.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/render/render_service.h"
#include "ui/ui_controller.h"

namespace diner {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<World> OpenDiner(bool headless) {
  auto world = std::make_unique<World>();
  EngineOptions options = BenchOptions("diner-diner-bench");
  options.headless = headless;
  InstallEngine(*world, options);
  if (!world->LoadSceneNow("diner").empty()) return nullptr;
  return world;
}

// New Game pressed, the night's title gone, and a customer sent back and forth between the
// road and the counter, so one is always walking.
struct Walker {
  Customer* customer = nullptr;
  int heading = 0;

  bool Start(World& world) {
    if (UIController* ui = UIController::instance.Get()) ui->StartTheGame();
    for (int i = 0; i < 600 && !customer; ++i) {
      world.Frame(kFrame);
      CustomersController* flow = CustomersController::instance.Get();
      if (i == 300 && flow && !flow->GetCurrentCustomer()) flow->SpawnCustomer();
      customer = flow ? flow->GetCurrentCustomer() : nullptr;
    }
    return customer && customer->Agent();
  }
  void KeepWalking() {
    if (customer->Agent()->RemainingDistance() > 0.5f) return;
    const CustomersController& flow = *CustomersController::instance;
    heading = 1 - heading;
    customer->UpdateDestination(heading ? flow.startPos.Get() : flow.kioskPos.Get());
  }
};

// A whole headless frame of the diner in play (the player, every lamp and prop, the day's
// flow) while a customer walks in. First in the program: its resident memory is the game's
// own, before any window brings Mesa in.
void BM_DinerHeadlessFramePlaying(benchmark::State& state) {
  auto world = OpenDiner(true);
  if (!world) return state.SkipWithError("the diner did not load");
  Walker walker;
  if (!walker.Start(*world)) return state.SkipWithError("no customer came");
  CountUnderCallgrind("diner headless frame in play, 100 frames", 100, [&] {
    walker.KeepWalking();
    world->Frame(kFrame);
  });
  for (auto _ : state) {
    walker.KeepWalking();
    world->Frame(kFrame);
  }
  state.counters["walking"] = walker.customer->IsWalking() ? 1 : 0;
  state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_DinerHeadlessFramePlaying)->Unit(benchmark::kMicrosecond);

// The process start aside (the dynamic loader): engine, window, the diner and its first frame,
// the main menu on it. `cold_ms` is the first launch in the process, Mesa's start included.
void BM_DinerLaunchToMenu(benchmark::State& state) {
  static double first = 0;  // across repetitions: only the process's first launch is cold
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto world = OpenDiner(false);
    if (!world) return state.SkipWithError("the diner did not load");
    if (RenderService::Of(*world)->Headless())
      return state.SkipWithError("no window (run under xvfb-run)");
    world->Frame(kFrame);
    glFinish();
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (first == 0) first = s;
    state.SetIterationTime(s);
  }
  state.counters["cold_ms"] = first * 1e3;
}
BENCHMARK(BM_DinerLaunchToMenu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The diner in play in a 1280 × 720 window with the retro look, the normal 1/60 s step,
// a customer walking in. Resident memory at the end and at its peak, for this process alone.
void BM_DinerWindowFrame(benchmark::State& state) {
  auto world = OpenDiner(false);
  if (!world) return state.SkipWithError("the diner did not load");
  if (RenderService::Of(*world)->Headless())
    return state.SkipWithError("no window (run under xvfb-run)");
  world->time.vSyncCount = 0;
  Walker walker;
  if (!walker.Start(*world)) return state.SkipWithError("no customer came");
  for (auto _ : state) {
    walker.KeepWalking();
    world->Frame(kFrame);
    glFinish();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["walking"] = walker.customer->IsWalking() ? 1 : 0;
  state.counters["rss_MB"] = ResidentMegabytes();
  state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_DinerWindowFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace diner
