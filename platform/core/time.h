// Frame clock: scaled and unscaled time, the fixed step and the frame-rate requests.
// The running clocks are doubles: a float stops at 2^19 s (six days) and, hours before
// that, steps coarser than a frame. Steps and frame times stay floats; take a float view of
// a clock only as a difference (time - start), never of the clock itself.
#pragma once

#include <cstdint>

namespace diner {

struct Time {
  double time = 0;                  // scaled seconds since start; the fixed time inside fixed steps
  float deltaTime = 0;              // scaled frame time; the fixed step inside fixed steps
  float unscaledDeltaTime = 0;      // real frame time, ignoring timeScale
  double unscaledTime = 0;          // real seconds since start
  double realtimeSinceStartup = 0;  // wall-clock seconds since the world was created
  float timeScale = 1;              // 0 pauses scaled time, fixed steps and Wait()
  float fixedDeltaTime = 0.02f;     // seconds per physics step
  double fixedTime = 0;             // scaled time of the last fixed step
  float maximumDeltaTime = 0.1f;    // at most this much scaled time is caught up per frame
  int64_t frameCount = 0;           // frames started so far
  bool inFixedStep = false;         // true while FixedUpdate, physics and contacts run
  int targetFrameRate = -1;         // requested cap for the windowed loop; -1 means none
  int vSyncCount = 1;               // 0 off, 1 every refresh
};

}  // namespace diner
