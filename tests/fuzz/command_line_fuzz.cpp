// The command line: the input's lines are the arguments.
#include "app/command_line.h"

// Splits the input at newlines and traps on a refusal without an error text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  std::string arg;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      args.push_back(std::move(arg));
      arg.clear();
    } else {
      arg += static_cast<char>(data[i]);
    }
  }
  // Runs even for empty input, so "a\n" gives "a" and an empty argument.
  args.push_back(std::move(arg));
  diner::CommandLine cl;
  std::string error;
  if (!diner::CommandLine::Parse(args, cl, error) && error.empty()) __builtin_trap();
  return 0;
}
