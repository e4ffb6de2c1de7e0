// Runs an automation script on a world: drives it through world.input the way a player's
// devices do, advances it at a fixed frame rate and checks its state through the registry.
// `teleport` and `aim` go through PlayerMovers (platform/engine/player_mover.h), where the
// player's code registers how its controller is placed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/script.h"
#include "platform/input/input.h"

namespace diner {

class World;
class GameObject;
class Component;
class Value;

struct RunnerOptions {
  int fps = 60;           // frames per scripted second
  bool window = false;    // a real window: screenshots work
  std::string scriptDir;  // relative scene paths are looked up here first
};

class AutomationRunner {
 public:
  // Exit codes of Run.
  static constexpr int kPassed = 0;
  static constexpr int kFailed = 1;       // an expectation did not hold, or the game quit
  static constexpr int kScriptError = 2;  // a path, type, field or scene that names nothing

  AutomationRunner(World& world, RunnerOptions options, std::ostream& out);

  // Runs every command in order and stops at the first failure or error, printing it with
  // its line; a pass ends with the line "N passed, 0 failed".
  int Run(const Script& script, const std::string& fileName);

  int FramesRun() const { return framesRun_; }

 private:
  struct Outcome {
    int code = kPassed;
    std::string message;  // what was found, or what is wrong
  };
  Outcome Execute(const ScriptCommand& cmd);
  Outcome LoadScene(const std::string& nameOrPath);
  Outcome RunFrames(int count);
  Outcome Teleport(const ScriptCommand& cmd);
  Outcome Aim(const ScriptCommand& cmd);
  Outcome Call(const ScriptCommand& cmd);
  Outcome Expect(const ScriptCommand& cmd);
  Outcome ExpectLog(const ScriptCommand& cmd);
  Outcome Screenshot(const ScriptCommand& cmd);
  void PressKey(Key key, Press press);
  void PressButton(int button, Press press);

  // The object at `path`, or null with `outcome` set to a script error.
  GameObject* FindObject(const std::string& path, Outcome& outcome) const;
  Component* FindComponent(GameObject& object, const std::string& type, Outcome& outcome) const;

  struct Release {
    bool isKey;
    Key key;
    int button;
  };

  World& world_;
  RunnerOptions options_;
  std::ostream& out_;
  std::vector<Release> releases_;  // taps and clicks to lift after the next frame
  uint64_t logMark_ = 0;           // log messages numbered below this were seen by expect-log
  bool warnedScreenshot_ = false;  // a headless run said once that screenshots are skipped
  int framesRun_ = 0;
  int passed_ = 0;
};

}  // namespace diner
