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
  // Makes Ctrl-C and SIGTERM ask the running loop to quit.
  static void HandleInterrupts();
  // True once Ctrl-C or SIGTERM has asked to quit.
  static bool Interrupted();

 private:
  // False (with the error printed) when a scene load requested during the frame failed.
  static bool SceneLoadsOk(const World& world);
};

}  // namespace diner
