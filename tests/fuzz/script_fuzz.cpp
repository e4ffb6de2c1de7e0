// Automation scripts: parsed, never run.
#include "app/script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  diner::Script script;
  std::string error;
  const bool ok = diner::ScriptParser::Parse(
      std::string_view(reinterpret_cast<const char*>(data), size), script, error);
  if (!ok && error.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
