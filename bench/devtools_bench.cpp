// The developer inspector over the diner (a few hundred objects): the whole headless frame
// with the inspector closed and open (open: the model read again and its window built with
// ImGui, nothing drawn), the model's read alone with the tree collapsed, opened throughout
// or filtered, and, in a window (skipped without one), the whole drawn frame closed and open.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_options.h"
#include "platform/core/world.h"
#include "platform/devtools/inspector.h"
#include "platform/engine/engine_setup.h"
#include "platform/render/render_service.h"

namespace diner {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

int CountObjects(const GameObject& o) {
  int n = 1;
  for (const auto& child : o.Children())
    n += CountObjects(*child);
  return n;
}

int CountObjects(const World& world) {
  int n = 0;
  for (const auto& root : world.Roots())
    n += CountObjects(*root);
  return n;
}

// The diner a few seconds in, with the player chosen (the object with the most fields).
std::unique_ptr<World> Diner(bool headless) {
  auto world = std::make_unique<World>();
  EngineOptions options = BenchOptions("diner-bench-devtools");
  options.headless = headless;
  options.dev = true;
  InstallEngine(*world, options);
  if (!world->LoadSceneNow("diner").empty()) return nullptr;
  for (int i = 0; i < 120; ++i)
    world->Frame(kFrame);
  if (Inspector* inspector = Inspector::Of(*world)) inspector->Select(world->FindWithTag("Player"));
  return world;
}

void OpenTree(InspectorModel& model, const GameObject& o) {
  model.SetExpanded(o, true);
  for (const auto& child : o.Children())
    OpenTree(model, *child);
}

void TimeFrames(benchmark::State& state, World& world) {
  Inspector* inspector = Inspector::Of(world);
  if (state.range(0)) inspector->Open();
  for (int i = 0; i < 10; ++i)
    world.Frame(kFrame);
  for (auto _ : state)
    world.Frame(kFrame);
  state.counters["objects"] = CountObjects(world);
  state.counters["rows"] = static_cast<double>(inspector->Model().Rows().size());
}

void BM_DinerFrameHeadless(benchmark::State& state) {
  auto world = Diner(true);
  if (!world) return state.SkipWithError("the diner did not load");
  TimeFrames(state, *world);
}
BENCHMARK(BM_DinerFrameHeadless)->ArgName("open")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// state.range(0): 0 collapsed (the roots), 1 every object opened, 2 filtered by "e"; 3
// collapsed with /Managers chosen instead of the player (the day flow and every dialog line).
void BM_InspectorModelRefresh(benchmark::State& state) {
  auto world = Diner(true);
  if (!world) return state.SkipWithError("the diner did not load");
  InspectorModel& model = Inspector::Of(*world)->Model();
  if (state.range(0) == 1)
    for (const auto& root : world->Roots())
      OpenTree(model, *root);
  if (state.range(0) == 2) model.SetFilter("e");
  if (state.range(0) == 3) model.Select(world->Find("/Managers"));
  for (auto _ : state)
    model.Refresh();
  size_t fields = 0;
  for (const InspectorModel::ComponentRows& c : model.Components())
    fields += c.fields.size();
  state.counters["rows"] = static_cast<double>(model.Rows().size());
  state.counters["fields"] = static_cast<double>(fields);
}
BENCHMARK(BM_InspectorModelRefresh)
    ->ArgName("tree")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);

void BM_DinerFrameWindow(benchmark::State& state) {
  auto world = Diner(false);
  const RenderService* render = world ? RenderService::Of(*world) : nullptr;
  if (!render || render->Headless())
    return state.SkipWithError(
        ("no window (run under xvfb-run or on a desktop): " +
         (render ? render->WindowError() : std::string("the diner did not load")))
            .c_str());
  world->time.vSyncCount = 0;  // the frame's cost, not the display's pace
  TimeFrames(state, *world);
}
BENCHMARK(BM_DinerFrameWindow)->ArgName("open")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace diner
