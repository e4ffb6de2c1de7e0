// How the engine is started: the choices made on the command line that services need.
#pragma once

#include <cstdint>
#include <string>

namespace diner {

struct EngineOptions {
  bool headless = true;  // no window, GPU or sound device; same behaviour otherwise
  bool touch = false;    // show the on-screen touch controls from the start
  int width = 1280;      // window size in pixels
  int height = 720;
  uint64_t seed = 12345;  // the world's random generator
  std::string dataDir;    // where stored settings live; empty: $XDG_DATA_HOME/roadside-diner
};

}  // namespace diner
