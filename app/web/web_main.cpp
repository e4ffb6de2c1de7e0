// diner in the browser: the page's address stands for the command line (?lang=en, ?ads=local,
// ?touch=1, ?dev=1, ?seed=N, ?script=NAME, ?script=NAME&window=1). Play hands control back to the
// browser after every frame; a scenario from tests/scenarios (packed with the build) runs through
// the same runner as on the desktop and prints its "N passed, N failed" line to the console.
#include <emscripten.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/automation_runner.h"
#include "app/command_line.h"
#include "app/frame_loop.h"
#include "app/script_parser.h"
#include "app/start_scene.h"
#include "app/terminal_log.h"
#include "platform/app/web/browser_page.h"
#include "platform/core/engine_options.h"
#include "platform/core/world.h"
#include "platform/data/json_value.h"
#include "platform/data/scene_files.h"
#include "platform/engine/engine_setup.h"

namespace diner {
namespace {

// Where the packed scenarios are, and where the browser's store is mounted (platform/app/web).
constexpr const char* kScenarioDir = "/diner/tests/scenarios";

// A long stall (a hidden tab) is not simulated as one giant frame, as on the desktop.
constexpr float kMaxBrowserFrame = 0.25f;

struct Game {
  World world;
  TerminalLog terminal{world.log, false};
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

void PlayFrame(void* arg) {
  Game& game = *static_cast<Game*>(arg);
  const auto now = std::chrono::steady_clock::now();
  const float dt =
      std::min(std::chrono::duration<float>(now - game.last).count(), kMaxBrowserFrame);
  game.last = now;
  game.world.Frame(dt);
  CountFrame();
  const auto* scenes = game.world.GetService<SceneFiles>();
  if (scenes && !scenes->LastError().empty()) {
    std::cerr << "diner: " << scenes->LastError() << "\n";
    emscripten_cancel_main_loop();
    return;
  }
  if (game.world.QuitRequested()) {
    emscripten_cancel_main_loop();
    ShowShiftOverPage();
  }
}

int RunScenario(World& world, const std::string& name, bool window) {
  const std::string path = std::string(kScenarioDir) + "/" + name;
  std::string text, error;
  if (name.find('/') != std::string::npos || !ReadTextFile(path, text, error)) {
    std::cerr << "diner: no scenario " << name << " in tests/scenarios\n";
    return 2;
  }
  Script script;
  if (!ScriptParser::Parse(text, script, error)) {
    std::cout << name << ":" << error.substr(5) << "\n";  // "line N: ..." -> "FILE:N: ..."
    return AutomationRunner::kScriptError;
  }
  RunnerOptions options;
  options.window = window;
  options.scriptDir = kScenarioDir;
  // Scripted frames are not held to the display's pace: the browser gets control back every
  // few milliseconds of them.
  StepManyFramesPerCallback(world);
  const int code = AutomationRunner(world, options, std::cout).Run(script, name);
  std::cout << std::flush;
  return code;
}

int Main() {
  CommandLine cl;
  std::string error;
  if (!CommandLine::Parse(PageArguments(), cl, error)) {
    std::cerr << "diner: " << error << " (from the page's address)\n";
    return 2;
  }
  // The game lives as long as the page: the browser calls back into it after main returns.
  static Game* game = new Game;
  EngineOptions options;
  // A scenario runs headless as on the desktop (its screenshots need ?window=1), at the
  // desktop's window size, which its pointer positions assume.
  const bool scripted = !cl.script.empty();
  options.headless = scripted && !cl.window;
  options.touch = cl.touch || PageHasTouch();
  options.dataDir = kBrowserDataDir;
  options.ads = cl.ads == "local" ? AdsMode::Local : AdsMode::Off;
  options.language = cl.lang;
  options.dev = cl.dev;
  if (cl.seed) options.seed = *cl.seed;
  if (!scripted) PageSize(options.width, options.height);
  InstallEngine(game->world, options);
  if (!options.headless && !FrameLoop::HasWindow(game->world)) return FrameLoop::kNoWindow;
  WatchPage(game->world);

  if (scripted) {
    const int code = RunScenario(game->world, cl.script, cl.window);
    ReportScenarioDone(code);
    return code;
  }
  const std::string scene = cl.scene.empty() ? StartScene() : cl.scene;
  if (std::string e = game->world.LoadSceneNow(scene); !e.empty()) {
    std::cerr << "diner: " << e << "\n";
    return 2;
  }
  // 0: the browser's own pace (requestAnimationFrame); true: main does not return to it.
  emscripten_set_main_loop_arg(PlayFrame, game, 0, true);
  return 0;
}

}  // namespace
}  // namespace diner

int main() {
  return diner::Main();
}
