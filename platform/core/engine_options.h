// How the engine is started: the choices made on the command line that services need.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace diner {

// Which ad service runs: none at all (the desktop default) or the local house-ad stand-in.
enum class AdsMode { Off, Local };

struct EngineOptions {
  bool headless = true;  // no window, GPU or sound device; same behaviour otherwise
  bool touch = false;    // show the on-screen touch controls from the start
  int width = 1280;      // window size in pixels
  int height = 720;
  uint64_t seed = 12345;       // the world's random generator
  std::string dataDir;         // where stored settings live; empty: $XDG_DATA_HOME/roadside-diner
  AdsMode ads = AdsMode::Off;  // --ads local: the house-ad stand-in
  std::string language;        // --lang zh|en: the texts' language for this run; empty: stored
  // Replays: stored settings from this text (a recording's), in memory only; dataDir unused.
  std::optional<std::string> settingsSnapshot;
  bool dev = false;  // --dev: the developer tools (F1: the inspector)
  // Headless only: still do the work that only a window would show (the render pipeline's
  // volume stack and passes, recorded into command buffers nothing draws), for tests that
  // read it. Off, a headless frame skips that work.
  bool recordHeadless = false;
};

}  // namespace diner
