// An automation script, parsed: one command per line of the file. Each command is one struct
// below: its word, its usage line (as --help and docs/AUTOMATION.md show it), a few words of
// help, its arguments and how they are read (script_parser.cpp). ScriptCommands, the list of
// them, is the table of commands: the parser, --help and the docs test read it, and the runner
// has one handler per struct (automation_runner.cpp; a command without one does not compile).
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/math.h"

namespace diner {

enum class Press { Down, Up, Tap };
enum class Compare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

struct ScriptCommandInfo {
  const char* name;     // the first word of the line
  const char* usage;    // the command with its arguments, as --help and the docs show it
  const char* meaning;  // a few words for --help; may be empty
};

// The words of one line as the commands read them; script_parser.cpp.
class ScriptLine;

namespace script {

// PATH TYPE.FIELD OP VALUE, of expect and wait-until.
struct Expectation {
  std::string path;
  std::string type;    // TYPE of TYPE.FIELD
  std::string member;  // FIELD
  Compare compare = Compare::Equal;
  std::string value;  // the rest of the line, as written
};

struct Scene {
  static constexpr ScriptCommandInfo kInfo{"scene", "scene NAME", "load a scene"};
  std::string name;
  std::string Parse(ScriptLine& in);
};
struct Wait {
  static constexpr ScriptCommandInfo kInfo{"wait", "wait SECONDS",
                                           "advance at a fixed frame rate (60, or --fps)"};
  float seconds = 0;
  std::string Parse(ScriptLine& in);
};
struct Frames {
  static constexpr ScriptCommandInfo kInfo{"frames", "frames N", "advance N frames"};
  int count = 0;
  std::string Parse(ScriptLine& in);
};
struct KeyPress {
  static constexpr ScriptCommandInfo kInfo{"key", "key NAME down|up|tap",
                                           "keyboard keys: w a s d e escape return lctrl ..."};
  Key key = Key::None;
  Press press = Press::Down;
  std::string Parse(ScriptLine& in);
};
struct ButtonPress {
  static constexpr ScriptCommandInfo kInfo{"button", "button left|right down|up|click",
                                           "pointer buttons"};
  int button = 0;  // 0 left, 1 right
  Press press = Press::Down;
  std::string Parse(ScriptLine& in);
};
struct AxisHold {
  static constexpr ScriptCommandInfo kInfo{"axis", "axis NAME VALUE",
                                           "hold an axis (Horizontal, Vertical, Mouse X, Mouse Y)"};
  std::string axis;
  float value = 0;
  std::string Parse(ScriptLine& in);
};
struct Pointer {
  static constexpr ScriptCommandInfo kInfo{"pointer", "pointer X Y", "pointer position in pixels"};
  Vector2 position;
  std::string Parse(ScriptLine& in);
};
struct Teleport {
  static constexpr ScriptCommandInfo kInfo{"teleport", "teleport X Y Z [YAW]", "place the player"};
  Vector3 position;
  std::optional<float> yaw;
  std::string Parse(ScriptLine& in);
};
struct Aim {
  static constexpr ScriptCommandInfo kInfo{"aim", "aim PATH",
                                           "turn the player's body and camera onto an object"};
  std::string path;
  std::string Parse(ScriptLine& in);
};
struct Call {
  static constexpr ScriptCommandInfo kInfo{"call", "call PATH TYPE.OPERATION [ARG]",
                                           "run a registered operation"};
  std::string path;
  std::string type;
  std::string operation;
  std::optional<std::string> argument;  // the rest of the line, as written
  std::string Parse(ScriptLine& in);
};
struct Expect {
  static constexpr ScriptCommandInfo kInfo{"expect", "expect PATH TYPE.FIELD OP VALUE",
                                           "OP: == != < <= > >= contains"};
  static constexpr bool kExpectation = true;
  Expectation expectation;
  std::string Parse(ScriptLine& in);
};
struct ExpectActive {
  static constexpr ScriptCommandInfo kInfo{"expect-active", "expect-active PATH true|false", ""};
  static constexpr bool kExpectation = true;
  std::string path;
  bool active = false;
  std::string Parse(ScriptLine& in);
};
struct ExpectExists {
  static constexpr ScriptCommandInfo kInfo{"expect-exists", "expect-exists PATH true|false", ""};
  static constexpr bool kExpectation = true;
  std::string path;
  bool exists = false;
  std::string Parse(ScriptLine& in);
};
struct ExpectLog {
  static constexpr ScriptCommandInfo kInfo{"expect-log", "expect-log TEXT",
                                           "the log has shown TEXT since the last expect-log"};
  static constexpr bool kExpectation = true;
  std::string text;  // the rest of the line; one quoted word loses its quotes
  std::string Parse(ScriptLine& in);
};
struct Screenshot {
  static constexpr ScriptCommandInfo kInfo{"screenshot", "screenshot FILE.png",
                                           "with --window only"};
  std::string file;
  std::string Parse(ScriptLine& in);
};
struct WaitUntil {
  static constexpr ScriptCommandInfo kInfo{"wait-until",
                                           "wait-until SECONDS PATH TYPE.FIELD OP VALUE",
                                           "frames until the expectation holds"};
  static constexpr bool kExpectation = true;
  float seconds = 0;  // the limit
  Expectation expectation;
  std::string Parse(ScriptLine& in);
};
struct WaitReaction {
  static constexpr ScriptCommandInfo kInfo{"wait-reaction", "wait-reaction SECONDS ID",
                                           "frames until reaction ID is raised (each raise once)"};
  static constexpr bool kExpectation = true;
  float seconds = 0;  // the limit
  std::string reaction;
  std::string Parse(ScriptLine& in);
};
struct PressThroughDialog {
  static constexpr ScriptCommandInfo kInfo{"press-through-dialog", "press-through-dialog SECONDS",
                                           "press on each typed-out line until the dialog ends"};
  static constexpr bool kExpectation = true;
  float seconds = 0;  // the limit
  std::string Parse(ScriptLine& in);
};
struct ExpectReaction {
  static constexpr ScriptCommandInfo kInfo{"expect-reaction", "expect-reaction ID OP COUNT",
                                           "times reaction ID was raised in this scene"};
  static constexpr bool kExpectation = true;
  std::string reaction;
  Compare compare = Compare::Equal;
  int count = 0;
  std::string Parse(ScriptLine& in);
};
struct Pad {
  static constexpr ScriptCommandInfo kInfo{"pad", "pad connect|disconnect",
                                           "plug a gamepad in or pull it out"};
  bool connect = false;
  std::string Parse(ScriptLine& in);
};
struct PadButtonPress {
  static constexpr ScriptCommandInfo kInfo{
      "pad-button", "pad-button NAME down|up|tap",
      "gamepad buttons: a b x y start back lb rb lt rt dpup dpdown dpleft dpright ..."};
  PadButton button = PadButton::None;
  Press press = Press::Down;
  std::string Parse(ScriptLine& in);
};
struct PadAxisHold {
  static constexpr ScriptCommandInfo kInfo{
      "pad-axis", "pad-axis NAME VALUE",
      "hold a gamepad axis: leftx lefty rightx righty (-1..1, y down), lt rt (0..1)"};
  PadAxis axis = PadAxis::Count;
  float value = 0;
  std::string Parse(ScriptLine& in);
};
struct LookAt {
  static constexpr ScriptCommandInfo kInfo{"look-at", "look-at PATH [SECONDS]",
                                           "turn the view by mouse motion onto an object"};
  static constexpr bool kExpectation = true;
  std::string path;
  float seconds = 0;  // the limit; 0: the runner's default
  std::string Parse(ScriptLine& in);
};
struct WalkTo {
  static constexpr ScriptCommandInfo kInfo{
      "walk-to", "walk-to PATH DISTANCE [SECONDS]",
      "hold W, steering by mouse motion, until within DISTANCE metres"};
  static constexpr bool kExpectation = true;
  std::string path;
  float distance = 0;  // metres from the object to stop at
  float seconds = 0;   // the limit; 0: the runner's default
  std::string Parse(ScriptLine& in);
};

// What "passed" counts: a command with kExpectation true.
template <class C>
constexpr bool IsExpectation() {
  if constexpr (requires { C::kExpectation; })
    return C::kExpectation;
  else
    return false;
}

}  // namespace script

// The table of commands, in the order --help lists them.
using ScriptCommands =
    std::variant<script::Scene, script::Wait, script::Frames, script::KeyPress, script::ButtonPress,
                 script::AxisHold, script::Pointer, script::Teleport, script::Aim, script::Call,
                 script::Expect, script::ExpectActive, script::ExpectExists, script::ExpectLog,
                 script::Screenshot, script::WaitUntil, script::WaitReaction,
                 script::PressThroughDialog, script::ExpectReaction, script::Pad,
                 script::PadButtonPress, script::PadAxisHold, script::LookAt, script::WalkTo>;

struct ScriptCommand {
  int line = 0;
  std::string text;  // the line as written, without its comment
  ScriptCommands command;

  template <class C>
  bool Is() const {
    return std::holds_alternative<C>(command);
  }
  bool IsExpectation() const {
    return std::visit([]<class C>(const C&) { return script::IsExpectation<C>(); }, command);
  }
};

struct Script {
  std::vector<ScriptCommand> commands;
};

}  // namespace diner
