// The two ways diner runs frames: headless at a fixed frame time, or in the window at the
// wall clock, capped by world.time.targetFrameRate.
#pragma once

#include <optional>
#include <ostream>

namespace diner {

class World;

class FrameLoop {
 public:
  // Exit codes.
  static constexpr int kOk = 0;
  static constexpr int kNoWindow = 1;
  static constexpr int kSceneError = 2;

  // Runs frames of 1/fps seconds until `seconds` of game time have passed or the game quits,
  // then prints the frames run and the game time reached.
  static int RunHeadless(World& world, float seconds, int fps, std::ostream& out);
  // Runs until the game quits (window closed, QuitGame, Ctrl-C) or `seconds` have passed.
  static int RunWindowed(World& world, std::optional<float> seconds);
  // True when the game has a window; otherwise prints one line saying what was tried and that
  // --headless runs without one.
  static bool HasWindow(const World& world);
  // Makes Ctrl-C and SIGTERM ask the running loop to quit, in every mode: the loops here, the
  // monkey and the replay ask Interrupted(); with a world, every frame after the signal also
  // requests the game's quit, which ends a script. Settings are stored at each change, so
  // nothing stored waits for the loop.
  static void HandleInterrupts();
  static void HandleInterrupts(World& world);
  // True once Ctrl-C or SIGTERM has asked to quit.
  static bool Interrupted();
  // The signal that asked (SIGINT or SIGTERM), or 0.
  static int InterruptSignal();
  // After an interrupt, ends the process by the same signal, so whoever started the game sees
  // it stopped by the signal and not succeeded; returns otherwise.
  static void EndByInterrupt();

 private:
  // False (with the error printed) when a scene load requested during the frame failed.
  static bool SceneLoadsOk(const World& world);
};

}  // namespace diner
