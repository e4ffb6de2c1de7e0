/*
 * Turns the program's arguments into a filled CommandLine, or into one error message, and builds
 * the help text. Parse walks the arguments once from left to right: plain switches set a flag,
 * options with a value take the next argument too, and numbers go through NumberFlag for their
 * syntax and range. Rules that join several options are tested after that walk, so the order in
 * which options are typed does not matter to them. Parse only records what was asked: it prints
 * nothing and starts nothing, and leaves acting on help, version or an error to its caller.
 */
#include "app/command_line.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <utility>

#include "app/number_text.h"
#include "app/script_parser.h"

namespace diner {
const char* CommandLine::Version() {
  return "diner 0.1.0";
}

namespace {

// The controls as README.md's table lists them.
const char* Controls() {
  // One literal, joined from its pieces at compile time. The columns are aligned by hand with
  // spaces, so a longer left column means shifting the other rows too.
  return "controls:\n"
         "  W A S D or the arrow keys        walk\n"
         "  mouse                            look\n"
         "  left button                      press what you point at; throw what you hold\n"
         "  right button                     drop what you hold; with empty hands, hold to zoom\n"
         "  E                                use what you hold\n"
         "  Left Control                     crouch\n"
         "  Escape                           pause (in the test rooms: free the cursor)\n"
         "  backquote (`)                    the developer console\n"
         "  F9                               save a bug report: the last 60 s of input, the log\n"
         "                                   and the settings, into the data directory\n"
         "  F1 (with --dev)                  the inspector: objects, components, fields\n"
         "  F11                              full screen on or off\n"
         "  touch (--touch on the desktop)   left half: walk stick; right half: look, tap to\n"
         "                                   press; buttons: crouch, use, drop or zoom\n"
         "  gamepad                          left stick or d-pad walk, right stick looks,\n"
         "                                   A or RT press/throw, LT drop/zoom, X or RB use,\n"
         "                                   B or a left-stick click crouch, Back console,\n"
         "                                   Start pause; in menus the d-pad\n"
         "                                   moves, A confirms, B goes back\n"
         "  every key and button above can be rebound: Settings, Controls\n";
}

}  // namespace

std::string CommandLine::Usage() {
  // The std::string wrapper is needed because two C strings cannot be added with +. The options
  // part is written by hand, so a flag added to Parse must be added here as well, while the script
  // commands come from ScriptParser::Summary.
  return std::string(
             "usage: diner [options]\n"
             "  (no options)                   play in a window, from the main menu\n"
             "  --headless --seconds S         run without window or sound device for S seconds\n"
             "                                 of game time at a fixed frame time\n"
             "  --scene NAME                   start another scene: a name under content/scenes\n"
             "                                 or a path to a .scene.json file\n"
             "  --script FILE [--window]       run an automation script; exit 0 when it passes,\n"
             "                                 1 when an expectation fails, 2 on a script error\n"
             "  --record FILE                  also write the session (seed, settings, every\n"
             "                                 frame's input and state hash) into FILE; works\n"
             "                                 with play, --headless, --script and --monkey\n"
             "  --replay FILE [--headless]     play a recording back (in a window at its pace, or\n"
             "                                 headless as fast as it can) and check every "
             "frame's\n"
             "                                 state; exit 1 naming the first frame that differs\n"
             "  --data-dir DIR                 where settings and the night reached are stored\n"
             "                                 (default $XDG_DATA_HOME/roadside-diner, else\n"
             "                                 ~/.local/share/roadside-diner)\n"
             "  --touch                        show the on-screen touch controls\n"
             "  --verbose                      show every log line, not only warnings and errors\n"
             "  --dev                          developer tools: F1 opens the inspector\n"
             "  --ads off|local                ads off (the default), or local house ads\n"
             "  --lang zh|en                   the texts' language for this run (else the stored\n"
             "                                 one)\n"
             "  --monkey --seconds S           play headless with random input for S seconds of\n"
             "                                 game time, checking invariants every frame; exit 1\n"
             "                                 with the seed and frame when one fails\n"
             "  --check-content [SCENE]        check a scene (else every scene) and its "
             "templates:\n"
             "                                 one line a finding (file, object, kind, what);\n"
             "                                 exit 0 when clean, 1 otherwise\n"
             "  --seed N                       seed the random generator\n"
             "  --fps N                        frames per second of headless and scripted runs\n"
             "                                 (default 60); a frame-rate cap in a window\n"
             "  --help, --version\n") +
         Controls() + "script commands:\n" + ScriptParser::Summary();
}

namespace {

// The longest headless run: a day of game time keeps the frame count far inside its type.
constexpr double kMaxSeconds = 86400;

// Reads the number of a flag within [min, max]; false with the message otherwise.
template <class T>
bool NumberFlag(const std::string& flag, const std::string& text, const char* what, T min, T max,
                T& out, std::string& error) {
  // T is deduced from min, max and out together, so the three must have exactly the same type;
  // that is why callers write 0.0f or uint64_t{0} and cast kMaxSeconds to float. The finite test
  // has to come before the range test: a NaN compares false with both bounds and would pass as in
  // range.
  T n{};
  if (!ParseNumber(text, n) || !std::isfinite(static_cast<double>(n))) {
    error = flag + " expects " + what + ", not '" + text + "'";
    return false;
  }
  // Both bounds are allowed values. `--fps 1001` parses but stops here with "--fps expects frames
  // per second from 1 to 1000, not '1001'".
  if (n < min || n > max) {
    std::ostringstream range;
    range << flag << " expects " << what << " from " << min << " to " << max << ", not '" << text
          << "'";
    error = range.str();
    return false;
  }
  // Written only on success, so a refused number leaves the caller's variable as it was.
  out = n;
  return true;
}

}  // namespace

// Returns false at the first problem, with error set; out may then hold the options read so far
// and should not be used. Fields are not reset first, so out must arrive with its defaults. A
// repeated option overwrites the earlier value: `--fps 30 --fps 60` gives 60.
bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out,
                        std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    // A reference to the element, not to the index: it still names the option after value() has
    // moved i on, which the error messages below rely on.
    const std::string& a = args[i];
    // The option's value, or false with an error when it is missing or empty.
    auto value = [&](std::string& v) {
      // The bounds test must stay first, as it guards args[i + 1]. Only a leading "--" marks the
      // next argument as another option, so `--scene --dev` is a missing value, while "-5" is
      // taken as a value and left to the number check.
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        error = a + " needs a value";
        return false;
      }
      // The checks after the loop read an empty string as "option not given", so an empty value
      // must not get through.
      if (args[i + 1].empty()) {
        error = a + " needs a value, not an empty one";
        return false;
      }
      // Moves i onto the value, so the loop's own ++i then goes to the next option instead of
      // reading the value as one.
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h")
      out.help = true;
    else if (a == "--version")
      out.version = true;
    else if (a == "--headless")
      out.headless = true;
    else if (a == "--window")
      out.window = true;
    else if (a == "--touch")
      out.touch = true;
    else if (a == "--verbose")
      out.verbose = true;
    else if (a == "--monkey")
      out.monkey = true;
    else if (a == "--dev")
      out.dev = true;
    else if (a == "--check-content") {
      out.checkContent = true;
      // The scene is optional here, so value() cannot be used: a missing name is no error. In
      // `--check-content --verbose` the second argument stays in place and is read as its own
      // option.
      if (i + 1 < args.size() && !args[i + 1].starts_with("--")) out.checkScene = args[++i];
    } else if (a == "--scene") {
      if (!value(out.scene)) return false;
    } else if (a == "--script") {
      if (!value(out.script)) return false;
    } else if (a == "--record") {
      if (!value(out.record)) return false;
    } else if (a == "--replay") {
      if (!value(out.replay)) return false;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (a == "--ads") {
      if (!value(out.ads)) return false;
      if (out.ads != "off" && out.ads != "local") {
        error = "--ads expects off or local, not '" + out.ads + "'";
        return false;
      }
    } else if (a == "--lang") {
      if (!value(out.lang)) return false;
      if (out.lang != "zh" && out.lang != "en") {
        error = "--lang expects zh or en, not '" + out.lang + "'";
        return false;
      }
    } else if (a == "--seconds") {
      // Read into a plain float because out.seconds is an optional, which NumberFlag cannot fill.
      // It stays unset unless the number is accepted.
      float s = 0;
      if (!value(v) ||
          !NumberFlag(a, v, "a number of seconds", 0.0f, static_cast<float>(kMaxSeconds), s, error))
        return false;
      out.seconds = s;
    } else if (a == "--seed") {
      uint64_t n = 0;
      // The bounds span the whole type, so only text that does not parse as a uint64_t is refused.
      if (!value(v) || !NumberFlag(a, v, "a whole number", uint64_t{0}, UINT64_MAX, n, error))
        return false;
      out.seed = n;
    } else if (a == "--fps") {
      int n = 0;
      // Starting at 1 keeps out a rate of 0, by which a frame time could not be computed.
      if (!value(v) || !NumberFlag(a, v, "frames per second", 1, 1000, n, error)) return false;
      out.fps = n;
    } else {
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  // Tests whether --seconds was given, not its value: `--seconds 0` satisfies it.
  if (out.monkey && (!out.seconds || !out.script.empty())) {
    error = "--monkey needs --seconds S (and no --script)";
    return false;
  }
  if (!out.replay.empty()) {
    // The recording holds what these would set; another value would make it differ.
    const std::pair<bool, const char*> clashes[] = {{!out.script.empty(), "--script"},
                                                    {out.monkey, "--monkey"},
                                                    {!out.record.empty(), "--record"},
                                                    {!out.scene.empty(), "--scene"},
                                                    {out.seed.has_value(), "--seed"},
                                                    {out.seconds.has_value(), "--seconds"},
                                                    {out.fps.has_value(), "--fps"},
                                                    {out.touch, "--touch"},
                                                    {out.ads != "off", "--ads"},
                                                    {!out.lang.empty(), "--lang"},
                                                    {out.dev, "--dev"}};
    // The first match in the table's order is the one named, whatever the typed order: `--seed 1
    // --scene x --replay f` reports --scene. `--ads off` is let through, since the table compares
    // the value and not the flag's presence.
    for (const auto& [given, flag] : clashes)
      if (given) {
        error = std::string(
                    "--replay takes the scene, seed, settings and options from the "
                    "recording; it cannot be combined with ") +
                flag;
        return false;
      }
  }
  // A script or a recording brings its own end; without either, only --seconds bounds a run that
  // has no window to close.
  if (out.headless && !out.seconds && out.script.empty() && out.replay.empty()) {
    error = "--headless needs --seconds S (or a --script)";
    return false;
  }
  return true;
}

}  // namespace diner
