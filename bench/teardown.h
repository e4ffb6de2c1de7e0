// Timing a world's teardown: each iteration builds a world of `state.range(0)` objects
// (untimed) and destroys it (timed); "per_object" should stay flat as the count grows.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/world.h"

namespace diner {

// `fill(world, count)` installs what the world needs and creates its objects.
template <class Fill>
void TimeTeardown(benchmark::State& state, Fill&& fill) {
  const auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    fill(*world, count);
    state.ResumeTiming();
    world.reset();
  }
  state.counters["per_object"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace diner
