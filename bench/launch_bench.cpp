// The game's launch and memory in a window beside a bare SDL + GL window (bench/bare_window.cpp),
// each its own process, interleaved round by round in one sitting so that the machine's load
// moves both alike:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_launch
// LaunchToMenu: from the spawn to the line "First frame drawn" on the child's stderr: the bare
//   window's one cleared frame against `diner` (a window, the start scene, its main menu's
//   first frame on the screen; --verbose prints the line). Peak resident memory of both from
//   wait4, the diner's after it is asked to quit.
// PlaythroughPeak: peak resident memory, read the same way, of the bare window drawing frames
//   against `diner --window --script tests/scenarios/diner_playthrough.script` from the menu to
//   the credits. Slow: minutes a round.
// Min and median of the rounds; a run that does not start or draw is an error, not a figure (a
// playthrough whose script fails is counted in script_failures). One round of each comes
// first, unmeasured, so both start warm (files cached, the nav-mesh and Mesa's shader caches
// written).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/process_memory.h"
#include "bench/rounds.h"

extern char** environ;

namespace diner {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstFrameLine = "First frame drawn";

fs::path BenchDir() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}
std::string BarePath() {
  return (BenchDir() / "bare_window").string();
}
std::string DinerPath() {
  return (BenchDir().parent_path() / "app" / "diner").string();
}

// The diner's stored settings go between runs; its nav-mesh cache stays, as for a player.
std::string DataDir() {
  const fs::path dir = fs::temp_directory_path() / "diner-bench-launch";
  std::error_code ec;
  fs::create_directories(dir, ec);
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().filename() != "navmesh") fs::remove_all(entry.path(), ec);
  return dir.string();
}

struct Run {
  bool ok = false;
  double firstFrameMs = 0;  // 0 when the line never came
  double peakMegabytes = 0;
  int exitCode = -1;
};

// Spawns `args`, its stderr into a pipe (stdout to /dev/null), and waits for it to end. With
// `stopAtFirstFrame` the child is asked to quit (SIGTERM) once it has said its first frame is
// drawn.
Run Spawn(const std::vector<std::string>& args, bool stopAtFirstFrame) {
  Run run;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> argv;
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return run;
  }
  std::string seen;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
    seen.append(buffer, static_cast<size_t>(n));
    if (run.firstFrameMs == 0 && seen.find(kFirstFrameLine) != std::string::npos) {
      run.firstFrameMs =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      if (stopAtFirstFrame) kill(pid, SIGTERM);
    }
  }
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.peakMegabytes = PeakMegabytesOf(usage);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.ok = stopAtFirstFrame ? run.firstFrameMs > 0 : run.exitCode >= 0;
  return run;
}

Run BareLaunch() {
  return Spawn({BarePath()}, true);
}
Run DinerLaunch() {
  // --seconds: a diner that never says its frame is drawn still ends.
  return Spawn({DinerPath(), "--verbose", "--seconds", "30", "--data-dir", DataDir()}, true);
}
Run BareDrawing() {
  return Spawn({BarePath(), "--frames", "120"}, false);
}
Run DinerPlaythrough() {
  return Spawn({DinerPath(), "--window", "--script",
                std::string(DINER_SOURCE_DIR) + "/tests/scenarios/diner_playthrough.script",
                "--data-dir", DataDir()},
               false);
}

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

// `rounds` interleaved rounds of the bare run and the diner's, after one unmeasured round.
template <class Bare, class Diner>
bool Interleave(benchmark::State& state, int rounds, Bare bare, Diner diner,
                std::vector<Run>& bareRuns, std::vector<Run>& dinerRuns) {
  if (!HasDisplay()) {
    state.SkipWithError("no window (run under xvfb-run)");
    return false;
  }
  for (int i = -1; i < rounds; ++i) {
    const Run b = bare();
    if (!b.ok) {
      state.SkipWithError(("bare_window failed, exit " + std::to_string(b.exitCode)).c_str());
      return false;
    }
    const Run d = diner();
    if (!d.ok) {
      state.SkipWithError(("diner failed, exit " + std::to_string(d.exitCode)).c_str());
      return false;
    }
    if (i < 0) continue;
    bareRuns.push_back(b);
    dinerRuns.push_back(d);
  }
  return true;
}

template <class Field>
std::vector<double> Figures(const std::vector<Run>& runs, Field field) {
  std::vector<double> v;
  for (const Run& r : runs)
    v.push_back(r.*field);
  return v;
}

void BM_LaunchToMenu(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<Run> bare, diner;
    if (!Interleave(state, static_cast<int>(state.range(0)), BareLaunch, DinerLaunch, bare, diner))
      return;
    const auto b = Figures(bare, &Run::firstFrameMs), d = Figures(diner, &Run::firstFrameMs);
    state.SetIterationTime(Median(d) / 1e3);
    state.counters["bare_ms_min"] = Min(b);
    state.counters["bare_ms_med"] = Median(b);
    state.counters["diner_ms_min"] = Min(d);
    state.counters["diner_ms_med"] = Median(d);
    state.counters["diner_to_bare_min"] = Min(d) / Min(b);
    state.counters["diner_to_bare_med"] = Median(d) / Median(b);
    state.counters["bare_peak_MiB_med"] = Median(Figures(bare, &Run::peakMegabytes));
    state.counters["diner_peak_MiB_med"] = Median(Figures(diner, &Run::peakMegabytes));
  }
}
BENCHMARK(BM_LaunchToMenu)
    ->Arg(7)
    ->ArgName("rounds")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PlaythroughPeak(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<Run> bare, diner;
    if (!Interleave(state, static_cast<int>(state.range(0)), BareDrawing, DinerPlaythrough, bare,
                    diner))
      return;
    const auto b = Figures(bare, &Run::peakMegabytes), d = Figures(diner, &Run::peakMegabytes);
    state.counters["bare_peak_MiB_min"] = Min(b);
    state.counters["bare_peak_MiB_med"] = Median(b);
    state.counters["diner_peak_MiB_min"] = Min(d);
    state.counters["diner_peak_MiB_med"] = Median(d);
    state.counters["diner_over_bare_MiB_med"] = Median(d) - Median(b);
    // A playthrough that stopped early peaked on less than the whole night.
    double failed = 0;
    for (const Run& r : diner)
      failed += r.exitCode != 0;
    state.counters["script_failures"] = failed;
  }
}
BENCHMARK(BM_PlaythroughPeak)->Arg(5)->ArgName("rounds")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace diner
