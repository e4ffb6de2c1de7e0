// An automation script, parsed: one command per line of the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace diner {

enum class ScriptOp {
  Scene,           // scene NAME
  Wait,            // wait SECONDS
  Frames,          // frames N
  Key,             // key NAME down|up|tap
  Button,          // button left|right down|up|click
  Axis,            // axis NAME VALUE
  Pointer,         // pointer X Y
  Teleport,        // teleport X Y Z [YAW]
  Aim,             // aim PATH
  Call,            // call PATH TYPE.OPERATION [ARG]
  Expect,          // expect PATH TYPE.FIELD OP VALUE
  ExpectActive,    // expect-active PATH true|false
  ExpectExists,    // expect-exists PATH true|false
  ExpectLog,       // expect-log TEXT
  Screenshot,      // screenshot FILE.png
  WaitUntil,       // wait-until SECONDS PATH TYPE.FIELD OP VALUE
  WaitReaction,    // wait-reaction SECONDS ID
  PressThrough,    // press-through-dialog SECONDS
  ExpectReaction,  // expect-reaction ID OP COUNT
  LookAt,          // look-at PATH [SECONDS]
  WalkTo,          // walk-to PATH DISTANCE [SECONDS]
};

enum class Press { Down, Up, Tap };
enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

struct ScriptCommand {
  int line = 0;
  std::string text;  // the line as written, without its comment
  ScriptOp op = ScriptOp::Wait;

  std::string name;    // scene, path, axis name, screenshot file
  std::string type;    // TYPE of TYPE.FIELD / TYPE.OPERATION
  std::string member;  // FIELD or OPERATION
  std::string value;   // VALUE, ARG or TEXT, as written (quotes removed)
  bool hasValue = false;
  Compare compare = Compare::Equal;
  Key key = Key::None;
  int button = 0;
  Press press = Press::Down;
  bool flag = false;   // true|false of expect-active / expect-exists
  int frames = 0;      // frames N
  float number = 0;    // wait seconds (also the limit of the waiting commands), axis value
  float distance = 0;  // walk-to: metres from the object to stop at
  Vector3 position;    // teleport
  std::optional<float> yaw;
  Vector2 pointer;

  bool IsExpectation() const {
    return op == ScriptOp::Expect || op == ScriptOp::ExpectActive || op == ScriptOp::ExpectExists ||
           op == ScriptOp::ExpectLog || op == ScriptOp::WaitUntil || op == ScriptOp::WaitReaction ||
           op == ScriptOp::PressThrough || op == ScriptOp::ExpectReaction ||
           op == ScriptOp::LookAt || op == ScriptOp::WalkTo;
  }
};

struct Script {
  std::vector<ScriptCommand> commands;
};

}  // namespace diner
