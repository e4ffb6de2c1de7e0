// diner: the game's executable. Plays in a window, runs headless for a while, or runs an
// automation script; see CommandLine::Usage().
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/automation_runner.h"
#include "app/command_line.h"
#include "app/content_check/content_check.h"
#include "app/frame_loop.h"
#include "app/monkey_driver.h"
#include "app/replay/frame_recorder.h"
#include "app/replay/record_file.h"
#include "app/replay/replay_session.h"
#include "app/script_parser.h"
#include "app/start_scene.h"
#include "app/terminal_log.h"
#include "platform/core/engine_options.h"
#include "platform/core/world.h"
#include "platform/data/json_value.h"
#include "platform/data/scene_files.h"
#include "platform/data/settings.h"
#include "platform/engine/engine_setup.h"
#include "platform/ui/ui_service.h"

namespace diner {
namespace {

constexpr int kUsageError = 2;
constexpr int kAuthoringError = 2;
constexpr int kReplayError = 1;

#ifndef DINER_COMMIT
#define DINER_COMMIT ""
#endif

std::string BuildId() {
  const std::string commit = DINER_COMMIT;
  return std::string(CommandLine::Version()) + (commit.empty() ? "" : " (" + commit + ")");
}

int RunScript(World& world, const CommandLine& cl) {
  std::string text, error;
  if (!ReadTextFile(cl.script, text, error)) {
    std::cerr << "diner: " << cl.script << ": cannot be read (" << error << ")\n";
    return kUsageError;
  }
  Script script;
  if (!ScriptParser::Parse(text, script, error)) {
    std::cout << cl.script << ":" << error.substr(5) << "\n";  // "line N: ..." -> "FILE:N: ..."
    return AutomationRunner::kScriptError;
  }
  if (!cl.scene.empty()) {
    if (std::string e = world.LoadSceneNow(cl.scene); !e.empty()) {
      std::cerr << "diner: " << e << "\n";
      return kAuthoringError;
    }
  }
  RunnerOptions options;
  options.fps = cl.fps.value_or(60);
  options.window = cl.window;
  options.scriptDir = std::filesystem::path(cl.script).parent_path().string();
  return AutomationRunner(world, options, std::cout).Run(script, cl.script);
}

int RunReplay(const CommandLine& cl) {
  Recording recording;
  std::string error;
  if (!LoadRecording(cl.replay, recording, error)) {
    std::cerr << "diner: " << cl.replay << ": " << error << "\n";
    return kReplayError;
  }
  if (std::string why = ReplaySession::CannotReplay(recording); !why.empty()) {
    std::cerr << "diner: " << cl.replay << ": " << why << "\n";
    return kReplayError;
  }
  World world;
  TerminalLog terminal(world.log, cl.verbose);
  const bool window = !cl.headless;
  FrameLoop::HandleInterrupts();
  InstallEngine(world, ReplaySession::OptionsFor(recording.header, window));
  if (window && !FrameLoop::HasWindow(world)) return FrameLoop::kNoWindow;
  ReplaySession session(world, recording, cl.replay);
  return session.Run(window, std::cout, FrameLoop::Interrupted);
}

// Where F9 puts bug reports: beside the settings, as the data module chooses their folder.
std::string ReportDir(const CommandLine& cl) {
  if (!cl.dataDir.empty()) return cl.dataDir;
  const char* testRun = std::getenv("DINER_HEADLESS");
  return testRun && *testRun ? "" : Settings::DefaultDataDir();
}

RecordHeader HeaderFor(const CommandLine& cl, const EngineOptions& options, const World& world) {
  RecordHeader h;
  h.build = BuildId();
  h.scene = cl.scene.empty() && cl.script.empty() ? StartScene() : cl.scene;
  h.seed = options.seed;
  h.fps = cl.fps.value_or(60);
  h.touch = options.touch;
  h.dev = cl.dev;
  h.ads = cl.ads;
  h.lang = cl.lang;
  if (const auto* settings = world.GetService<Settings>()) h.settings = settings->ToText();
  h.script = cl.script;
  return h;
}

int Run(World& world, const CommandLine& cl) {
  if (!cl.script.empty()) {
    if (cl.window && !FrameLoop::HasWindow(world)) return FrameLoop::kNoWindow;
    return RunScript(world, cl);
  }
  const std::string scene = cl.scene.empty() ? StartScene() : cl.scene;
  if (std::string e = world.LoadSceneNow(scene); !e.empty()) {
    std::cerr << "diner: " << e << "\n";
    return kAuthoringError;
  }
  if (cl.monkey)
    return MonkeyDriver(world, cl.seed.value_or(1), std::cout)
        .Run(*cl.seconds, cl.fps.value_or(60));
  if (cl.headless)
    return FrameLoop::RunHeadless(world, *cl.seconds, cl.fps.value_or(60), std::cout);
  if (cl.fps) world.time.targetFrameRate = *cl.fps;
  return FrameLoop::RunWindowed(world, cl.seconds);
}

int Main(const std::vector<std::string>& args) {
  CommandLine cl;
  std::string error;
  if (!CommandLine::Parse(args, cl, error)) {
    std::cerr << "diner: " << error << "\n" << CommandLine::Usage();
    return kUsageError;
  }
  if (cl.help) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  if (cl.version) {
    std::cout << CommandLine::Version() << "\n";
    return 0;
  }

  if (cl.checkContent) return RunContentCheck(cl.checkScene, std::cout);
  if (!cl.replay.empty()) return RunReplay(cl);

  // Before anything is loaded, so a signal during start-up is heard too.
  FrameLoop::HandleInterrupts();
  World world;
  TerminalLog terminal(world.log, cl.verbose);
  EngineOptions options;
  options.headless = cl.script.empty() ? cl.headless || cl.monkey : !cl.window;
  options.touch = cl.touch;
  options.dataDir = cl.dataDir;
  options.ads = cl.ads == "local" ? AdsMode::Local : AdsMode::Off;
  options.language = cl.lang;
  options.dev = cl.dev;
  if (cl.seed) options.seed = *cl.seed;
  InstallEngine(world, options);
  FrameLoop::HandleInterrupts(world);
  // A window's interface font is rasterised before the scene and the shaders take their
  // memory: the megabytes it works in go back to the heap those reuse, not on top of them.
  if (!options.headless)
    if (auto* ui = world.GetService<UiService>()) ui->FontFile();

  // Play in a window keeps the last minute for F9; --record writes the whole session. The
  // recorder goes in before the interface, which reads input in the same phase.
  const bool bugReports = cl.script.empty() && !cl.headless && !cl.monkey;
  FrameRecorder* recorder = nullptr;
  if (bugReports || !cl.record.empty()) {
    recorder = world.AddServiceBefore<UiService>(
        std::make_unique<FrameRecorder>(world, HeaderFor(cl, options, world)));
    if (!cl.record.empty() && !recorder->RecordTo(cl.record, error)) {
      std::cerr << "diner: " << error << "\n";
      return kUsageError;
    }
    if (bugReports) recorder->KeepBugReports(ReportDir(cl));
    if (!cl.script.empty()) recorder->WatchOutsideChanges();
  }
  const int code = Run(world, cl);
  if (recorder && !recorder->Finish(error)) {
    std::cerr << "diner: " << error << "\n";
    return code == 0 ? kReplayError : code;
  }
  return code;
}

}  // namespace
}  // namespace diner

int main(int argc, char** argv) {
  const int code = diner::Main(std::vector<std::string>(argv + 1, argv + argc));
  // The world is gone by now: what it stores is written and the record finished.
  diner::FrameLoop::EndByInterrupt();
  return code;
}
