/*
 * Turns the text of an automation script into a list of typed commands, or into one error that
 * names the line. ScriptParser::Parse cuts the text into lines, strips comments and blanks, splits
 * each line into tokens and wraps them in a ScriptLine. ParseCommand finds the struct whose name
 * equals the first word and lets its own Parse read the arguments through that ScriptLine.
 * Problems travel back as strings, where "" means success, and the first one ends the parse. The
 * table of commands is built at compile time from ScriptCommands, and Summary prints its help from
 * the same table.
 */
#include "app/script_parser.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>
#include <vector>

#include "app/number_text.h"
#include "platform/core/plain_text.h"

namespace diner {
namespace {

struct Token {
  std::string text;  // quotes removed
  // For a quoted word this is the offset of the opening quote, so a rest of line taken from here
  // keeps its quotes.
  size_t start = 0;  // offset in the line, for "rest of the line" arguments
  bool quoted = false;
};

// Cuts a trailing comment: `#` at the start or after a blank, outside quotes.
std::string_view StripComment(std::string_view line) {
  // A `#` inside a word stays: "a#b" is kept whole, while "a #b" is cut to "a ". Each quote
  // character flips the state, wherever it stands in a word.
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  }
  return line;
}

// What a script line may have around its words: tabs, Windows line ends.
constexpr std::string_view kBlanks = " \t\r";

// The line as shown in messages: at most 80 bytes, cut at a character boundary.
std::string Excerpt(std::string_view line) {
  if (line.size() <= 80) return std::string(line);
  size_t cut = 80;
  // UTF-8 continuation bytes have the form 10xxxxxx, so the cut moves back until it stands on the
  // first byte of a character. If a three-byte character fills bytes 79 to 81, the cut goes from
  // 80 to 79 and the character is dropped whole.
  while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
    --cut;
  return std::string(line.substr(0, cut)) + "...";
}

// Tells binary data from text. The cast matters where char is signed: bytes of UTF-8 letters would
// be negative there and count as control characters.
bool HasControlCharacters(std::string_view line) {
  for (const char c : line)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r') return true;
  return false;
}

// Splits a line into words. A quote opens a quoted word only at the start of a word, and the
// closing quote ends it even with no blank after it, so `"a"b` gives two tokens. An empty pair of
// quotes gives an empty token that still counts as an argument.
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
      // With no blank left, the word runs to the end of the line, and i is set to the line's size
      // to end the loop.
      const size_t end = line.find_first_of(" \t\r", i);
      t.text = line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
      i = end == std::string_view::npos ? line.size() : end;
    }
    out.push_back(std::move(t));
  }
  return true;
}

// Leaves `out` untouched when the text is no operator. The comma in the return assigns first and
// then yields true.
bool ParseCompare(const std::string& s, Compare& out) {
  static const std::pair<const char*, Compare> kOps[] = {
      {"==", Compare::Equal},         {"!=", Compare::NotEqual}, {"<", Compare::Less},
      {"<=", Compare::LessEqual},     {">", Compare::Greater},   {">=", Compare::GreaterEqual},
      {"contains", Compare::Contains}};
  for (const auto& [text, op] : kOps)
    if (s == text) return out = op, true;
  return false;
}

}  // namespace

// The words of one command line, read by the commands' own Parse. Each reader returns "" or
// what is wrong.
class ScriptLine {
 public:
  // Token offsets index into `line`, so it must be the same view that was tokenized. The view is
  // not copied; its text must live as long as this object.
  ScriptLine(std::string_view line, std::vector<Token> tokens)
      : line_(line), tokens_(std::move(tokens)) {}

  // Needs at least one token, which Parse ensures by skipping blank lines. The command word is
  // token 0, so arguments count from 1 and Arg(Count()) is the last one.
  const std::string& Word() const { return tokens_[0].text; }
  size_t Count() const { return tokens_.size() - 1; }
  const std::string& Arg(size_t i) const { return tokens_[i].text; }
  bool Quoted(size_t i) const { return tokens_[i].quoted; }
  // False when the line has not `n` arguments; Usage() then says so.
  bool Exactly(size_t n) {
    if (Count() == n) return true;
    usage_ = "'" + Word() + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") +
             ", found " + std::to_string(Count());
    return false;
  }
  const std::string& Usage() const { return usage_; }
  // VALUE, ARG or TEXT: the rest of the line from argument `first`, as written.
  std::string Rest(size_t first) const {
    // Starts at the token's offset in the raw line instead of joining tokens, so inner spacing and
    // quotes survive. The caller must have checked that argument `first` exists.
    return std::string(TrimSpaces(line_.substr(tokens_[first].start), kBlanks));
  }
  // PATH TYPE.FIELD OP VALUE from argument `first` on.
  std::string Expectation(size_t first, script::Expectation& out) const {
    // Reads up to argument first + 3, so callers check the count beforehand: Expect asks for 4
    // arguments with first = 1, WaitUntil for 5 with first = 2.
    out.path = Arg(first);
    if (std::string e = TypeAndMember(Arg(first + 1), "FIELD", out.type, out.member); !e.empty())
      return e;
    if (!ParseCompare(Arg(first + 2), out.compare))
      return "unknown comparison '" + Arg(first + 2) + "'; expected == != < <= > >= or contains";
    out.value = Rest(first + 3);
    return "";
  }
  // The seconds a waiting command may take at most.
  static std::string Limit(const std::string& text, float& out) {
    // `!(out > 0)` also refuses NaN, which `out <= 0` would let through.
    if (!ParseNumber(text, out) || !(out > 0) || out > 3600)
      return BadNumber(text, "a limit in seconds above 0, up to 3600");
    return "";
  }
  // `tapWord` lets each command use its own word for the same Press::Tap: "tap" for keys and pad
  // buttons, "click" for pointer buttons.
  static std::string ParsePress(const std::string& s, const char* tapWord, Press& out) {
    if (s == "down")
      out = Press::Down;
    else if (s == "up")
      out = Press::Up;
    else if (s == tapWord)
      out = Press::Tap;
    else
      return "expected down, up or " + std::string(tapWord) + ", not '" + s + "'";
    return "";
  }
  static std::string TypeAndMember(const std::string& s, const char* what, std::string& type,
                                   std::string& member) {
    // Splits at the first dot, so "A.b.c" gives type "A" and member "b.c". A text with no dot, or
    // with nothing before or after it, is refused.
    const size_t dot = s.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size())
      return "expected TYPE." + std::string(what) + ", not '" + s + "'";
    type = s.substr(0, dot);
    member = s.substr(dot + 1);
    return "";
  }
  static std::string TrueOrFalse(const std::string& s, bool& out) {
    if (s != "true" && s != "false") return "expected true or false, not '" + s + "'";
    out = s == "true";
    return "";
  }
  static std::string BadNumber(const std::string& s, const char* expected) {
    return "bad number '" + s + "'; expected " + expected;
  }

 private:
  std::string_view line_;
  std::vector<Token> tokens_;
  // Stands as the message for commands that test Count() themselves because their argument count
  // varies; Exactly replaces it with a more precise one.
  std::string usage_ = "wrong number of arguments";
};

//---- The commands' arguments ----------------------------------------------------------------

namespace script {

std::string Scene::Parse(ScriptLine& in) {
  if (!in.Exactly(1)) return in.Usage();
  name = in.Arg(1);
  return "";
}

std::string Wait::Parse(ScriptLine& in) {
  if (!in.Exactly(1)) return in.Usage();
  // Zero is allowed here, unlike in Limit. The negated comparison turns NaN away as well.
  if (!ParseNumber(in.Arg(1), seconds) || !(seconds >= 0) || seconds > 3600)
    return in.BadNumber(in.Arg(1), "seconds from 0 to 3600");
  return "";
}

std::string Frames::Parse(ScriptLine& in) {
  if (!in.Exactly(1)) return in.Usage();
  if (!ParseNumber(in.Arg(1), count) || count < 0 || count > 1000000)
    return in.BadNumber(in.Arg(1), "a whole number of frames up to 1000000");
  return "";
}

std::string KeyPress::Parse(ScriptLine& in) {
  if (!in.Exactly(2)) return in.Usage();
  key = KeyFromName(in.Arg(1));
  if (key == Key::None) return "unknown key '" + in.Arg(1) + "'";
  return in.ParsePress(in.Arg(2), "tap", press);
}

std::string ButtonPress::Parse(ScriptLine& in) {
  if (!in.Exactly(2)) return in.Usage();
  if (in.Arg(1) == "left")
    button = 0;
  else if (in.Arg(1) == "right")
    button = 1;
  else
    return "unknown button '" + in.Arg(1) + "'; expected left or right";
  return in.ParsePress(in.Arg(2), "click", press);
}

std::string AxisHold::Parse(ScriptLine& in) {
  const size_t args = in.Count();
  if (args < 2) return in.Usage();
  // The last argument is the value and all before it form the name, so the two-word axes work
  // without quotes: `axis Mouse X 0.5` joins "Mouse" and "X" and reads 0.5 as argument 3.
  // Appending relies on `axis` being empty at the start, which holds as ParseCommand creates a new
  // struct for each line.
  for (size_t i = 1; i < args; ++i)
    axis += (i > 1 ? " " : "") + in.Arg(i);
  if (axis != "Horizontal" && axis != "Vertical" && axis != "Mouse X" && axis != "Mouse Y")
    return "unknown axis '" + axis + "'; expected Horizontal, Vertical, Mouse X or Mouse Y";
  if (!ParseFinite(in.Arg(args), value)) return in.BadNumber(in.Arg(args), "a number");
  return "";
}

std::string Pointer::Parse(ScriptLine& in) {
  if (!in.Exactly(2)) return in.Usage();
  if (!ParseFinite(in.Arg(1), position.x)) return in.BadNumber(in.Arg(1), "pixels");
  if (!ParseFinite(in.Arg(2), position.y)) return in.BadNumber(in.Arg(2), "pixels");
  return "";
}

std::string Teleport::Parse(ScriptLine& in) {
  const size_t args = in.Count();
  if (args != 3 && args != 4) return in.Usage();
  // The pointers let one loop fill the three coordinates in the order of the arguments.
  float* xyz[] = {&position.x, &position.y, &position.z};
  for (size_t i = 0; i < 3; ++i)
    if (!ParseFinite(in.Arg(i + 1), *xyz[i])) return in.BadNumber(in.Arg(i + 1), "metres");
  if (args == 4) {
    float degrees = 0;
    if (!ParseFinite(in.Arg(4), degrees)) return in.BadNumber(in.Arg(4), "degrees");
    // Set only when a fourth argument was given, so a missing yaw stays distinct from a yaw of 0.
    yaw = degrees;
  }
  return "";
}

std::string Aim::Parse(ScriptLine& in) {
  if (!in.Exactly(1)) return in.Usage();
  path = in.Arg(1);
  return "";
}

std::string Call::Parse(ScriptLine& in) {
  if (in.Count() < 2) return in.Usage();
  path = in.Arg(1);
  if (std::string e = in.TypeAndMember(in.Arg(2), "OPERATION", type, operation); !e.empty())
    return e;
  // Without a third argument `argument` stays empty as an optional, which differs from an argument
  // given as "".
  if (in.Count() > 2) argument = in.Rest(3);
  return "";
}

std::string Expect::Parse(ScriptLine& in) {
  if (in.Count() < 4) return in.Usage();
  return in.Expectation(1, expectation);
}

std::string ExpectActive::Parse(ScriptLine& in) {
  if (!in.Exactly(2)) return in.Usage();
  path = in.Arg(1);
  return in.TrueOrFalse(in.Arg(2), active);
}

std::string ExpectExists::Parse(ScriptLine& in) {
  if (!in.Exactly(2)) return in.Usage();
  path = in.Arg(1);
  return in.TrueOrFalse(in.Arg(2), exists);
}

std::string ExpectLog::Parse(ScriptLine& in) {
  if (in.Count() < 1) return in.Usage();
  // Quotes are dropped only if they enclose the whole text. With several words the line is taken
  // as written, so `expect-log "a" b` looks for the quotes too.
  text = in.Count() == 1 && in.Quoted(1) ? in.Arg(1) : in.Rest(1);
  return "";
}

std::string Screenshot::Parse(ScriptLine& in) {
  if (!in.Exactly(1)) return in.Usage();
  file = in.Arg(1);
  return "";
}

std::string WaitUntil::Parse(ScriptLine& in) {
  if (in.Count() < 5) return in.Usage();
  if (std::string e = in.Limit(in.Arg(1), seconds); !e.empty()) return e;
  return in.Expectation(2, expectation);
}

std::string WaitReaction::Parse(ScriptLine& in) {
  if (!in.Exactly(2)) return in.Usage();
  if (std::string e = in.Limit(in.Arg(1), seconds); !e.empty()) return e;
  reaction = in.Arg(2);
  return "";
}

std::string PressThroughDialog::Parse(ScriptLine& in) {
  if (!in.Exactly(1)) return in.Usage();
  return in.Limit(in.Arg(1), seconds);
}

std::string ExpectReaction::Parse(ScriptLine& in) {
  if (!in.Exactly(3)) return in.Usage();
  reaction = in.Arg(1);
  // `contains` is a valid operator for expect, but the right side here is a count, so it is
  // refused with a message that does not offer it.
  if (!ParseCompare(in.Arg(2), compare) || compare == Compare::Contains)
    return "unknown comparison '" + in.Arg(2) + "'; expected == != < <= > or >=";
  if (!ParseNumber(in.Arg(3), count) || count < 0)
    return in.BadNumber(in.Arg(3), "a whole number of times");
  return "";
}

std::string Pad::Parse(ScriptLine& in) {
  if (!in.Exactly(1)) return in.Usage();
  if (in.Arg(1) != "connect" && in.Arg(1) != "disconnect")
    return "expected connect or disconnect, not '" + in.Arg(1) + "'";
  connect = in.Arg(1) == "connect";
  return "";
}

std::string PadButtonPress::Parse(ScriptLine& in) {
  if (!in.Exactly(2)) return in.Usage();
  button = PadButtonFromName(in.Arg(1));
  if (button == PadButton::None) return "unknown pad button '" + in.Arg(1) + "'";
  return in.ParsePress(in.Arg(2), "tap", press);
}

std::string PadAxisHold::Parse(ScriptLine& in) {
  if (!in.Exactly(2)) return in.Usage();
  axis = PadAxisFromName(in.Arg(1));
  // PadAxis::Count serves as the "no such axis" value, as it does for the field's default.
  if (axis == PadAxis::Count) return "unknown pad axis '" + in.Arg(1) + "'";
  if (!ParseFinite(in.Arg(2), value) || value < -1 || value > 1)
    return in.BadNumber(in.Arg(2), "a number from -1 to 1");
  return "";
}

std::string LookAt::Parse(ScriptLine& in) {
  if (in.Count() != 1 && in.Count() != 2) return "'look-at' takes PATH [SECONDS]";
  path = in.Arg(1);
  // An omitted limit leaves seconds at 0. Limit refuses a written 0, so 0 can only mean that none
  // was given.
  return in.Count() == 2 ? in.Limit(in.Arg(2), seconds) : "";
}

std::string WalkTo::Parse(ScriptLine& in) {
  if (in.Count() != 2 && in.Count() != 3) return "'walk-to' takes PATH DISTANCE [SECONDS]";
  path = in.Arg(1);
  // A distance of 0 is accepted; ParseFinite comes first so that the range test sees a number that
  // was read.
  if (!ParseFinite(in.Arg(2), distance) || distance < 0 || distance > 1000)
    return in.BadNumber(in.Arg(2), "metres from 0 to 1000");
  return in.Count() == 3 ? in.Limit(in.Arg(3), seconds) : "";
}

}  // namespace script

namespace {

// Every command's info, from the table.
template <size_t... I>
constexpr auto CommandInfos(std::index_sequence<I...>) {
  return std::array<ScriptCommandInfo, sizeof...(I)>{
      std::variant_alternative_t<I, ScriptCommands>::kInfo...};
}
constexpr auto kCommands =
    CommandInfos(std::make_index_sequence<std::variant_size_v<ScriptCommands>>());

// The command named by the line's first word, parsed into `out`; "" or what is wrong.
template <size_t... I>
std::string ParseCommand(ScriptLine& in, ScriptCommands& out, std::index_sequence<I...>) {
  // Starts as the answer for the case that no name matches. The fold below tries the names in
  // table order and stops at the first match; the `, true` makes it stop even if that command's
  // Parse reports a problem, which then replaces this text.
  std::string problem = "unknown command '" + Excerpt(in.Word()) + "'";
  (void)((in.Word() == kCommands[I].name &&
          (problem = out.template emplace<I>().Parse(in), true)) ||
         ...);
  return problem;
}

}  // namespace

bool ScriptParser::Parse(std::string_view text, Script& out, std::string& error) {
  // Replaces what `out` held. After a failure it contains the commands before the bad line, so the
  // caller has to check the result before using it.
  out.commands.clear();
  // Editors on some systems start a UTF-8 file with a byte-order mark; it is not a command.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNumber = 0;
  size_t pos = 0;
  // `<=` together with the step to size + 1 lets the last line be read without a newline. In "wait
  // 1\nframes 2", 15 bytes long, pos goes 0, 7, 16 and the loop ends. A final newline just adds
  // one blank line, which is skipped.
  while (pos <= text.size()) {
    const size_t nl = text.find('\n', pos);
    const std::string_view raw =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    // Counted before blank and comment lines are skipped, so the number in an error is the one an
    // editor shows.
    ++lineNumber;
    const std::string_view line = TrimSpaces(StripComment(raw), kBlanks);
    if (line.empty()) continue;
    std::vector<Token> tokens;
    std::string problem;
    ScriptCommand cmd;
    cmd.line = lineNumber;
    // Checked before the line is quoted in any message, so binary content is not echoed into the
    // error.
    if (HasControlCharacters(line)) {
      error = "line " + std::to_string(lineNumber) + ": not a line of text; is this a script?";
      return false;
    }
    // Only the stored text is shortened; the arguments are read from the full line.
    cmd.text = Excerpt(line);
    if (Tokenize(line, tokens, problem)) {
      // The tokens are moved away here and `tokens` must not be used afterwards.
      ScriptLine in(line, std::move(tokens));
      problem = ParseCommand(in, cmd.command,
                             std::make_index_sequence<std::variant_size_v<ScriptCommands>>());
    }
    if (!problem.empty()) {
      error = "line " + std::to_string(lineNumber) + ": " + problem + " (in '" + cmd.text + "')";
      return false;
    }
    out.commands.push_back(std::move(cmd));
  }
  return true;
}

std::span<const ScriptCommandInfo> ScriptParser::Commands() {
  // The span points at a constant with static storage, so it stays valid for the whole run.
  return kCommands;
}

std::string ScriptParser::Summary() {
  std::string out;
  for (const ScriptCommandInfo& c : kCommands) {
    std::string line = "  " + std::string(c.usage);
    // Pads the usage so that the help starts in one column, 35 characters in. "  wait SECONDS" is
    // 14 long and is filled up to 35; the usage of wait-until takes 45 with its indent, so it gets
    // two blanks and its help starts at 47. Commands without help text get no trailing blanks.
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
