// Runs an automation script on a world: drives it through world.input the way a player's
// devices do, advances it at a fixed frame rate and checks its state through the registry.
// docs/AUTOMATION.md documents every command; app/script.h holds the table of them, and each
// has its Do handler here. Beside input and checks it waits on the game:
//   wait-until SECONDS PATH TYPE.FIELD OP VALUE   frames until the expectation holds
//   wait-reaction SECONDS ID                      frames until ID is raised (each raise once)
//   press-through-dialog SECONDS                  presses on each typed-out line to the end
//   expect-reaction ID OP COUNT                   times ID was raised in this scene
// `look-at` and `walk-to` steer by mouse motion and the W key alone
// (automation_runner_steering.cpp). `teleport` and `aim` go through app/player_mover.h.
#pragma once

#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/script.h"
#include "platform/core/input.h"
#include "platform/core/ref.h"

namespace diner {

class World;
class GameObject;
class Component;
class Value;
class Camera;
class PlayerController;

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
  // The command's handler: one per command of the table (app/script.h).
  Outcome Execute(const ScriptCommand& cmd);
  Outcome Do(const script::Scene& c);
  Outcome Do(const script::Wait& c);
  Outcome Do(const script::Frames& c);
  Outcome Do(const script::KeyPress& c);
  Outcome Do(const script::ButtonPress& c);
  Outcome Do(const script::AxisHold& c);
  Outcome Do(const script::Pointer& c);
  Outcome Do(const script::Teleport& c);
  Outcome Do(const script::Aim& c);
  Outcome Do(const script::Call& c);
  Outcome Do(const script::Expect& c);
  Outcome Do(const script::ExpectActive& c);
  Outcome Do(const script::ExpectExists& c);
  Outcome Do(const script::ExpectLog& c);
  Outcome Do(const script::Screenshot& c);
  // Runs frames until the expectation holds, at most the command's limit.
  Outcome Do(const script::WaitUntil& c);
  // Runs frames until the reaction is raised once more than earlier waits have taken.
  Outcome Do(const script::WaitReaction& c);
  // Presses the primary button on each typed-out line until the dialog has ended.
  Outcome Do(const script::PressThroughDialog& c);
  Outcome Do(const script::ExpectReaction& c);
  Outcome Do(const script::Pad& c);
  Outcome Do(const script::PadButtonPress& c);
  Outcome Do(const script::PadAxisHold& c);
  // Turns the view by mouse motion until the crosshair rests on the object's centre.
  Outcome Do(const script::LookAt& c);
  // Holds W and steers by mouse motion until the body is within the command's distance.
  Outcome Do(const script::WalkTo& c);
  Outcome LoadScene(const std::string& nameOrPath);
  Outcome RunFrames(int count);
  Outcome Check(const script::Expectation& e);

  // The player steered toward an object by mouse motion, as a hand on the mouse turns it.
  struct Steering {
    Ref<GameObject> target;
    Ref<PlayerController> player;
    Ref<Camera> eye;    // empty when the command cannot steer; the outcome says why
    float seconds = 0;  // the command's limit
    int limit = 0;      // the same in frames
    // Both still there: a frame may have destroyed them (a scene change).
    bool Present() const { return player && eye; }
  };
  // `seconds` 0: `defaultSeconds`.
  Steering FindSteering(const std::string& path, float seconds, float defaultSeconds,
                        Outcome& outcome) const;
  // Degrees between the view's centre line and the object's centre.
  static float OffCentre(const Steering& s, const GameObject& target);
  // Feeds this frame's mouse motion toward the object's centre, at most a hand's turn rate.
  void SteerTowards(const Steering& s, const GameObject& target);
  // Whether the crosshair ray rests on the object (or the collider it sits on); else what
  // it hits instead.
  std::string CrosshairHit(const Steering& s, const GameObject& target, bool& onTarget) const;
  int LimitFrames(float seconds) const;
  static std::string NotWithin(float seconds);
  void PressKey(Key key, Press press);
  void PressButton(int button, Press press);
  Outcome PressPadButton(PadButton button, Press press);

  // The object at `path`, or null with `outcome` set to a script error.
  GameObject* FindObject(const std::string& path, Outcome& outcome) const;
  // The object tagged Player, or null with `outcome` set to a script error.
  GameObject* FindPlayer(Outcome& outcome) const;
  Component* FindComponent(GameObject& object, const std::string& type, Outcome& outcome) const;

  struct Release {
    bool isKey;
    Key key;
    int button;
    PadButton pad = PadButton::None;  // a pad tap when set
  };

  World& world_;
  RunnerOptions options_;
  std::ostream& out_;
  std::vector<Release> releases_;  // taps and clicks to lift after the next frame
  uint64_t logMark_ = 0;           // log messages numbered below this were seen by expect-log
  bool warnedScreenshot_ = false;  // a headless run said once that screenshots are skipped
  int framesRun_ = 0;
  // Raises of each reaction id that wait-reaction has taken, on the controller named.
  std::unordered_map<std::string, int> reactionsSeen_;
  const void* reactionsSeenOn_ = nullptr;
  int passed_ = 0;
};

}  // namespace diner
