// The screens: launch to the first frame of the main menu in a window (needs a display;
// skipped without one), a headless frame behind the main menu and the pause menu (the whole
// frame, and the interface's layout and draw lists alone), the settings screen's layout and
// draw lists, a switch of the language, the main menu with a gamepad's focus, and the
// console adding a line. The headless menu frames in instructions:
//   valgrind --tool=callgrind --instr-atstart=no build/release/bench/bench_screens
//     --benchmark_filter=MenuFrameHeadless --benchmark_min_time=0.01   (one line)
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "bench/callgrind_marks.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/render/render_service.h"
#include "platform/ui/ui_service.h"
#include "ui/console.h"
#include "ui/localization.h"
#include "ui/ui_controller.h"

namespace diner {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::string BenchDataDir() {
  const std::string dir = (std::filesystem::temp_directory_path() / "diner-bench-screens").string();
  std::filesystem::remove_all(dir);
  return dir;
}

std::unique_ptr<World> LaunchMenuRoom(bool headless, const std::string& dataDir) {
  auto world = std::make_unique<World>();
  EngineOptions options;
  options.headless = headless;
  options.dataDir = dataDir;
  InstallEngine(*world, options);
  if (!world->LoadSceneNow("menu_room").empty()) return nullptr;
  return world;
}

// Process start aside: engine, window, scene and the first frame drawn.
void BM_LaunchToFirstMenuFrame(benchmark::State& state) {
  const std::string dir = BenchDataDir();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto world = LaunchMenuRoom(false, dir);
    const RenderService* render = world ? RenderService::Of(*world) : nullptr;
    if (!render || render->Headless()) {
      state.SkipWithError("no window (run under xvfb-run or on a desktop)");
      return;
    }
    world->Frame(kFrame);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_LaunchToFirstMenuFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// state.range(0): 0 the main menu, 1 the pause menu over play.
std::unique_ptr<World> MenuWorld(int pause) {
  auto world = LaunchMenuRoom(true, BenchDataDir());
  for (int i = 0; i < 60; ++i)
    world->Frame(kFrame);
  UIController* ui = UIController::instance.Get();
  if (pause) {
    world->Find("/UI/MainMenu")->SetActive(false);
    ui->ResumeGame();
    ui->PauseGame();
  }
  for (int i = 0; i < 10; ++i)
    world->Frame(kFrame);
  return world;
}

void BM_MenuFrameHeadless(benchmark::State& state) {
  const int pause = static_cast<int>(state.range(0));
  auto world = MenuWorld(pause);
  CountUnderCallgrind(
      pause ? "pause menu headless frame, 100 frames" : "main menu headless frame, 100 frames", 100,
      [&] { world->Frame(kFrame); });
  for (auto _ : state)
    world->Frame(kFrame);
}
BENCHMARK(BM_MenuFrameHeadless)->ArgName("pause")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The main menu with a gamepad's focus shown: each frame also gathers the focusable elements
// of every canvas (compare BM_MenuFrameHeadless/pause:0).
void BM_MenuFrameWithPadFocus(benchmark::State& state) {
  auto world = MenuWorld(0);
  world->input.SetPadConnected(true);
  world->input.SetPadButtonState(PadButton::DPadDown, true);
  world->Frame(kFrame);
  world->input.SetPadButtonState(PadButton::DPadDown, false);
  world->Frame(kFrame);
  const UiService* ui = world->GetService<UiService>();
  if (!ui || !ui->PadFocused()) {
    state.SkipWithError("the pad has no focus in the menu");
    return;
  }
  for (auto _ : state)
    world->Frame(kFrame);
}
BENCHMARK(BM_MenuFrameWithPadFocus)->Unit(benchmark::kMicrosecond);

// The interface's share: layout and draw lists for a 1920x1080 window.
void MeasureInterface(benchmark::State& state, World& world) {
  UiService* ui = world.GetService<UiService>();
  int vertices = 0;
  for (auto _ : state) {
    ui->Layout();
    vertices = ui->BuildDrawLists(1920, 1080);
    benchmark::DoNotOptimize(vertices);
  }
  state.counters["vertices"] = vertices;
}

void BM_MenuInterface(benchmark::State& state) {
  MeasureInterface(state, *MenuWorld(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_MenuInterface)->ArgName("pause")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The settings screen open over the main menu: its eight rows laid out in their scroll view.
std::unique_ptr<World> SettingsWorld() {
  auto world = MenuWorld(0);
  UIController::instance->OpenSettings(false);
  for (int i = 0; i < 10; ++i)
    world->Frame(kFrame);
  return world;
}

void BM_SettingsInterface(benchmark::State& state) {
  MeasureInterface(state, *SettingsWorld());
}
BENCHMARK(BM_SettingsInterface)->Unit(benchmark::kMicrosecond);

// The language row's press: every authored label and every row's value in the other language,
// and the new setting stored (a small file write).
void BM_LanguageSwitch(benchmark::State& state) {
  auto world = SettingsWorld();
  Localization* localization = Localization::instance.Get();
  for (auto _ : state)
    localization->ToggleLanguage();
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMicrosecond);

// state.range(0) lines already in the log: 70 adds the 71st; 71 empties the log first.
void BM_ConsoleAddLine(benchmark::State& state) {
  auto world = LaunchMenuRoom(true, BenchDataDir());
  world->Frame(kFrame);
  Console* console = Console::instance.Get();
  console->ToggleConsole();
  for (auto _ : state) {
    state.PauseTiming();
    console->Run("clear");
    world->Frame(kFrame);
    for (int64_t i = 0; i < state.range(0); ++i)
      console->Run("endWave");
    state.ResumeTiming();
    console->Run("killAll");
  }
}
BENCHMARK(BM_ConsoleAddLine)->ArgName("lines")->Arg(70)->Arg(71)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace diner
