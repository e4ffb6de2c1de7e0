// Heap allocations a frame of the headless diner, counted by this program's operator new:
//   build/release/bench/bench_allocations
// At the main menu (the room behind it, nothing moving) and in play with the player standing
// at the counter before the first customer. The aim is none a frame in either. To see where
// the ones left come from:
//   valgrind --tool=callgrind --instr-atstart=no build/release/bench/bench_allocations
//   callgrind_annotate --tree=caller callgrind.out.PID.1 | grep -A20 "operator new"
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/bench_options.h"
#include "bench/callgrind_marks.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "ui/ui_controller.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// The replacements pair malloc with free throughout, which the compiler cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace diner {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 300;

void Count(benchmark::State& state, bool play) {
  World world;
  InstallEngine(world, BenchOptions("diner-allocations-bench"));
  if (!world.LoadSceneNow("diner").empty()) return state.SkipWithError("the diner did not load");
  if (play)
    if (UIController* ui = UIController::instance.Get()) ui->StartTheGame();
  for (int i = 0; i < 240; ++i)
    world.Frame(kFrame);  // the night's title gone, everything settled
  // Under callgrind, the callers of operator new over these frames are the allocations left.
  CountUnderCallgrind(play ? "diner in play standing, 100 frames" : "diner at the menu, 100 frames",
                      100, [&] { world.Frame(kFrame); });
  long counted = 0, allocating = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      const long before = allocations.load();
      world.Frame(kFrame);
      const long made = allocations.load() - before;
      counted += made;
      allocating += made > 0;
    }
  }
  const double frames = static_cast<double>(state.iterations()) * kFrames;
  state.counters["allocs_per_frame"] = static_cast<double>(counted) / frames;
  // Whether what is left is steady or the odd event (a timer firing, an object made).
  state.counters["frames_allocating"] = static_cast<double>(allocating) / frames;
}

void BM_DinerAllocationsAtTheMenu(benchmark::State& state) {
  Count(state, false);
}
BENCHMARK(BM_DinerAllocationsAtTheMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DinerAllocationsInPlayStanding(benchmark::State& state) {
  Count(state, true);
}
BENCHMARK(BM_DinerAllocationsInPlayStanding)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace diner
