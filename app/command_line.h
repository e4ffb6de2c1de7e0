// The diner command line: what to run, and how.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace diner {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool window = false;  // with --script: run it in a real window
  bool touch = false;
  bool verbose = false;       // the terminal shows every log line, not only warnings and errors
  bool monkey = false;        // random input for --seconds, checking invariants every frame
  bool dev = false;           // the developer tools: F1 opens the inspector
  bool checkContent = false;  // check the content instead of playing: checkScene, or all
  std::string checkScene;
  std::optional<float> seconds;  // stop after this much game time
  std::string scene;             // a name under content/scenes or a path; "" for the start scene
  std::string script;
  std::string record;  // write the session's seed, settings and every frame's input here
  std::string replay;  // play this recording back and check every frame against it
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::optional<int> fps;
  std::string ads = "off";  // "off" or "local" (the house-ad stand-in)
  std::string lang;         // "", "zh" or "en": the texts' language for this run

  // Parses argv; false with `error` set ("unknown option '--x'") when it cannot.
  static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
  static std::string Usage();
  static const char* Version();
};

}  // namespace diner
