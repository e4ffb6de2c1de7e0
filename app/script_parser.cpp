#include "app/script_parser.h"

#include <algorithm>
#include <vector>

#include "app/number_text.h"

namespace diner {
namespace {

// Every command the runner knows: its word, its usage line, what it does. Parse accepts
// only these words; --help lists them, and docs/AUTOMATION.md documents each one.
constexpr ScriptCommandInfo kCommands[] = {
    {"scene", "scene NAME", "load a scene"},
    {"wait", "wait SECONDS", "advance at a fixed frame rate (60, or --fps)"},
    {"frames", "frames N", "advance N frames"},
    {"key", "key NAME down|up|tap", "keyboard keys: w a s d e escape return lctrl ..."},
    {"button", "button left|right down|up|click", "pointer buttons"},
    {"axis", "axis NAME VALUE", "hold an axis (Horizontal, Vertical, Mouse X, Mouse Y)"},
    {"pointer", "pointer X Y", "pointer position in pixels"},
    {"teleport", "teleport X Y Z [YAW]", "place the player"},
    {"aim", "aim PATH", "turn the player's body and camera onto an object"},
    {"call", "call PATH TYPE.OPERATION [ARG]", "run a registered operation"},
    {"expect", "expect PATH TYPE.FIELD OP VALUE", "OP: == != < <= > >= contains"},
    {"expect-active", "expect-active PATH true|false", ""},
    {"expect-exists", "expect-exists PATH true|false", ""},
    {"expect-log", "expect-log TEXT", "the log has shown TEXT since the last expect-log"},
    {"screenshot", "screenshot FILE.png", "with --window only"},
    {"wait-until", "wait-until SECONDS PATH TYPE.FIELD OP VALUE",
     "frames until the expectation holds"},
    {"wait-reaction", "wait-reaction SECONDS ID",
     "frames until reaction ID is raised (each raise once)"},
    {"press-through-dialog", "press-through-dialog SECONDS",
     "press on each typed-out line until the dialog ends"},
    {"expect-reaction", "expect-reaction ID OP COUNT",
     "times reaction ID was raised in this scene"},
    {"look-at", "look-at PATH [SECONDS]", "turn the view by mouse motion onto an object"},
    {"walk-to", "walk-to PATH DISTANCE [SECONDS]",
     "hold W, steering by mouse motion, until within DISTANCE metres"},
};

bool KnownCommand(std::string_view word) {
  for (const ScriptCommandInfo& c : kCommands)
    if (word == c.name) return true;
  return false;
}

struct Token {
  std::string text;  // quotes removed
  size_t start = 0;  // offset in the line, for "rest of the line" arguments
  bool quoted = false;
};

// Cuts a trailing comment: `#` at the start or after a blank, outside quotes.
std::string_view StripComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  }
  return line;
}

std::string_view Trim(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The line as shown in messages: at most 80 bytes, cut at a character boundary.
std::string Excerpt(std::string_view line) {
  if (line.size() <= 80) return std::string(line);
  size_t cut = 80;
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
    --cut;
  return std::string(line.substr(0, cut)) + "...";
}

bool HasControlCharacters(std::string_view line) {
  for (const char c : line)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r') return true;
  return false;
}

bool Tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    Token t;
    t.start = i;
    if (line[i] == '"') {
      const size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) {
        error = "a quote is not closed";
        return false;
      }
      t.text = line.substr(i + 1, close - i - 1);
      t.quoted = true;
      i = close + 1;
    } else {
      const size_t end = line.find_first_of(" \t\r", i);
      t.text = line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
      i = end == std::string_view::npos ? line.size() : end;
    }
    out.push_back(std::move(t));
  }
  return true;
}

bool ParseCompare(const std::string& s, Compare& out) {
  static const std::pair<const char*, Compare> kOps[] = {
      {"==", Compare::Equal},         {"!=", Compare::NotEqual}, {"<", Compare::Less},
      {"<=", Compare::LessEqual},     {">", Compare::Greater},   {">=", Compare::GreaterEqual},
      {"contains", Compare::Contains}};
  for (const auto& [text, op] : kOps)
    if (s == text) return out = op, true;
  return false;
}

// Parses the words of one command; returns "" or what is wrong.
class LineParser {
 public:
  LineParser(std::string_view line, std::vector<Token> tokens, ScriptCommand& cmd)
      : line_(line), tokens_(std::move(tokens)), cmd_(cmd) {}

  std::string Parse() {
    const std::string& word = tokens_[0].text;
    if (!KnownCommand(word)) return "unknown command '" + Excerpt(word) + "'";
    const size_t args = tokens_.size() - 1;
    if (word == "scene") return Exactly(1) ? Set(ScriptOp::Scene, Arg(1)) : usage_;
    if (word == "wait") {
      if (!Exactly(1)) return usage_;
      cmd_.op = ScriptOp::Wait;
      if (!ParseNumber(Arg(1), cmd_.number) || !(cmd_.number >= 0) || cmd_.number > 3600)
        return BadNumber(Arg(1), "seconds from 0 to 3600");
      return "";
    }
    if (word == "frames") {
      if (!Exactly(1)) return usage_;
      cmd_.op = ScriptOp::Frames;
      if (!ParseNumber(Arg(1), cmd_.frames) || cmd_.frames < 0 || cmd_.frames > 1000000)
        return BadNumber(Arg(1), "a whole number of frames up to 1000000");
      return "";
    }
    if (word == "key") {
      if (!Exactly(2)) return usage_;
      cmd_.op = ScriptOp::Key;
      cmd_.name = Arg(1);
      cmd_.key = KeyFromName(Arg(1));
      if (cmd_.key == Key::None) return "unknown key '" + Arg(1) + "'";
      return ParsePress(Arg(2), "tap");
    }
    if (word == "button") {
      if (!Exactly(2)) return usage_;
      cmd_.op = ScriptOp::Button;
      if (Arg(1) == "left")
        cmd_.button = 0;
      else if (Arg(1) == "right")
        cmd_.button = 1;
      else
        return "unknown button '" + Arg(1) + "'; expected left or right";
      return ParsePress(Arg(2), "click");
    }
    if (word == "axis") {
      if (args < 2) return usage_;
      cmd_.op = ScriptOp::Axis;
      for (size_t i = 1; i < args; ++i)
        cmd_.name += (i > 1 ? " " : "") + Arg(i);
      if (cmd_.name != "Horizontal" && cmd_.name != "Vertical" && cmd_.name != "Mouse X" &&
          cmd_.name != "Mouse Y")
        return "unknown axis '" + cmd_.name +
               "'; expected Horizontal, Vertical, Mouse X or Mouse Y";
      if (!ParseFinite(Arg(args), cmd_.number)) return BadNumber(Arg(args), "a number");
      return "";
    }
    if (word == "pointer") {
      if (!Exactly(2)) return usage_;
      cmd_.op = ScriptOp::Pointer;
      if (!ParseFinite(Arg(1), cmd_.pointer.x)) return BadNumber(Arg(1), "pixels");
      if (!ParseFinite(Arg(2), cmd_.pointer.y)) return BadNumber(Arg(2), "pixels");
      return "";
    }
    if (word == "teleport") {
      if (args != 3 && args != 4) return usage_;
      cmd_.op = ScriptOp::Teleport;
      float* xyz[] = {&cmd_.position.x, &cmd_.position.y, &cmd_.position.z};
      for (size_t i = 0; i < 3; ++i)
        if (!ParseFinite(Arg(i + 1), *xyz[i])) return BadNumber(Arg(i + 1), "metres");
      if (args == 4) {
        float yaw = 0;
        if (!ParseFinite(Arg(4), yaw)) return BadNumber(Arg(4), "degrees");
        cmd_.yaw = yaw;
      }
      return "";
    }
    if (word == "aim") return Exactly(1) ? Set(ScriptOp::Aim, Arg(1)) : usage_;
    if (word == "call") {
      if (args < 2) return usage_;
      cmd_.op = ScriptOp::Call;
      cmd_.name = Arg(1);
      if (std::string e = TypeAndMember(Arg(2), "OPERATION"); !e.empty()) return e;
      if (args > 2) SetRest(3);
      return "";
    }
    if (word == "expect") {
      if (args < 4) return usage_;
      cmd_.op = ScriptOp::Expect;
      return Expectation(1);
    }
    if (word == "expect-active" || word == "expect-exists") {
      if (!Exactly(2)) return usage_;
      cmd_.op = word == "expect-active" ? ScriptOp::ExpectActive : ScriptOp::ExpectExists;
      cmd_.name = Arg(1);
      if (Arg(2) != "true" && Arg(2) != "false")
        return "expected true or false, not '" + Arg(2) + "'";
      cmd_.flag = Arg(2) == "true";
      return "";
    }
    if (word == "expect-log") {
      if (args < 1) return usage_;
      cmd_.op = ScriptOp::ExpectLog;
      SetRest(1);
      if (tokens_.size() == 2 && tokens_[1].quoted) cmd_.value = tokens_[1].text;
      return "";
    }
    if (word == "screenshot") return Exactly(1) ? Set(ScriptOp::Screenshot, Arg(1)) : usage_;
    if (word == "wait-until") {
      if (args < 5) return usage_;
      if (std::string e = Limit(Arg(1)); !e.empty()) return e;
      cmd_.op = ScriptOp::WaitUntil;
      return Expectation(2);
    }
    if (word == "wait-reaction") {
      if (!Exactly(2)) return usage_;
      if (std::string e = Limit(Arg(1)); !e.empty()) return e;
      return Set(ScriptOp::WaitReaction, Arg(2));
    }
    if (word == "press-through-dialog") {
      if (!Exactly(1)) return usage_;
      cmd_.op = ScriptOp::PressThrough;
      return Limit(Arg(1));
    }
    if (word == "expect-reaction") {
      if (!Exactly(3)) return usage_;
      cmd_.op = ScriptOp::ExpectReaction;
      cmd_.name = Arg(1);
      if (!ParseCompare(Arg(2), cmd_.compare) || cmd_.compare == Compare::Contains)
        return "unknown comparison '" + Arg(2) + "'; expected == != < <= > or >=";
      if (!ParseNumber(Arg(3), cmd_.frames) || cmd_.frames < 0)
        return BadNumber(Arg(3), "a whole number of times");
      return "";
    }
    if (word == "look-at") {
      if (args != 1 && args != 2) return "'look-at' takes PATH [SECONDS]";
      cmd_.op = ScriptOp::LookAt;
      cmd_.name = Arg(1);
      return args == 2 ? Limit(Arg(2)) : "";
    }
    if (word == "walk-to") {
      if (args != 2 && args != 3) return "'walk-to' takes PATH DISTANCE [SECONDS]";
      cmd_.op = ScriptOp::WalkTo;
      cmd_.name = Arg(1);
      if (!ParseFinite(Arg(2), cmd_.distance) || cmd_.distance < 0 || cmd_.distance > 1000)
        return BadNumber(Arg(2), "metres from 0 to 1000");
      return args == 3 ? Limit(Arg(3)) : "";
    }
    return "'" + word + "' is in the table of commands but is not parsed";
  }

 private:
  const std::string& Arg(size_t i) const { return tokens_[i].text; }
  // PATH TYPE.FIELD OP VALUE from argument `first` on.
  std::string Expectation(size_t first) {
    cmd_.name = Arg(first);
    if (std::string e = TypeAndMember(Arg(first + 1), "FIELD"); !e.empty()) return e;
    if (!ParseCompare(Arg(first + 2), cmd_.compare))
      return "unknown comparison '" + Arg(first + 2) + "'; expected == != < <= > >= or contains";
    SetRest(first + 3);
    return "";
  }
  // The seconds a waiting command may take at most, into cmd_.number.
  std::string Limit(const std::string& text) {
    if (!ParseNumber(text, cmd_.number) || !(cmd_.number > 0) || cmd_.number > 3600)
      return BadNumber(text, "a limit in seconds above 0, up to 3600");
    return "";
  }
  bool Exactly(size_t n) {
    if (tokens_.size() - 1 == n) return true;
    usage_ = "'" + tokens_[0].text + "' takes " + std::to_string(n) + " argument" +
             (n == 1 ? "" : "s") + ", found " + std::to_string(tokens_.size() - 1);
    return false;
  }
  std::string Set(ScriptOp op, const std::string& name) {
    cmd_.op = op;
    cmd_.name = name;
    return "";
  }
  // VALUE, ARG or TEXT: the rest of the line as written.
  void SetRest(size_t first) {
    cmd_.value = std::string(Trim(line_.substr(tokens_[first].start)));
    cmd_.hasValue = true;
  }
  std::string ParsePress(const std::string& s, const char* tapWord) {
    if (s == "down")
      cmd_.press = Press::Down;
    else if (s == "up")
      cmd_.press = Press::Up;
    else if (s == tapWord)
      cmd_.press = Press::Tap;
    else
      return "expected down, up or " + std::string(tapWord) + ", not '" + s + "'";
    return "";
  }
  std::string TypeAndMember(const std::string& s, const char* what) {
    const size_t dot = s.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size())
      return "expected TYPE." + std::string(what) + ", not '" + s + "'";
    cmd_.type = s.substr(0, dot);
    cmd_.member = s.substr(dot + 1);
    return "";
  }
  static std::string BadNumber(const std::string& s, const char* expected) {
    return "bad number '" + s + "'; expected " + expected;
  }

  std::string_view line_;
  std::vector<Token> tokens_;
  ScriptCommand& cmd_;
  std::string usage_ = "wrong number of arguments";
};

}  // namespace

bool ScriptParser::Parse(std::string_view text, Script& out, std::string& error) {
  out.commands.clear();
  // Editors on some systems start a UTF-8 file with a byte-order mark; it is not a command.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNumber = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    const size_t nl = text.find('\n', pos);
    const std::string_view raw =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNumber;
    const std::string_view line = Trim(StripComment(raw));
    if (line.empty()) continue;
    std::vector<Token> tokens;
    std::string problem;
    ScriptCommand cmd;
    cmd.line = lineNumber;
    if (HasControlCharacters(line)) {
      error = "line " + std::to_string(lineNumber) + ": not a line of text; is this a script?";
      return false;
    }
    cmd.text = Excerpt(line);
    if (Tokenize(line, tokens, problem)) problem = LineParser(line, std::move(tokens), cmd).Parse();
    if (!problem.empty()) {
      error = "line " + std::to_string(lineNumber) + ": " + problem + " (in '" + cmd.text + "')";
      return false;
    }
    out.commands.push_back(std::move(cmd));
  }
  return true;
}

std::span<const ScriptCommandInfo> ScriptParser::Commands() {
  return kCommands;
}

std::string ScriptParser::Summary() {
  std::string out;
  for (const ScriptCommandInfo& c : kCommands) {
    std::string line = "  " + std::string(c.usage);
    if (c.meaning[0] != '\0') line.resize(std::max<size_t>(line.size() + 2, 35), ' ');
    out += line + c.meaning + "\n";
  }
  return out +
         "expect also reads an object's own state as GameObject.FIELD: name, tag, layer,\n"
         "activeSelf, activeInHierarchy, childCount, position, localPosition, eulerAngles,\n"
         "localEulerAngles, localScale.\n"
         "Input commands take effect from the next frame run; a tap or click is down for one\n"
         "frame and up the next. PATH and words with spaces may be quoted.\n";
}

}  // namespace diner
