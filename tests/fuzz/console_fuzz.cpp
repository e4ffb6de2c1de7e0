// The developer console: each line of the input is typed into its field (suggestions follow
// the text) and then submitted, in the menu room where the console and the player live.
#include <cstdio>

#include "fuzz_world.h"
#include "platform/ui/text_input.h"
#include "ui/console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace diner;
  World& world = fuzz::FuzzWorld();
  static const std::string error = world.LoadSceneNow("menu_room");
  Console* console = Console::instance.Get();
  if (!error.empty() || !console) {
    std::fprintf(stderr, "console fuzz: the menu room has no console (%s)\n", error.c_str());
    __builtin_trap();
  }
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // A few commands an input: each one adds log lines, and the fuzzer's inputs grow long.
  constexpr int kMaxCommands = 8;
  size_t start = 0;
  for (int n = 0; n < kMaxCommands && start <= input.size(); ++n) {
    size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string line(input.substr(start, end - start));
    if (TextInput* field = console->inputField.Get()) field->SetText(line);
    console->Run(line);
    start = end + 1;
  }
  world.Frame(1.0f / 60);
  return 0;
}
