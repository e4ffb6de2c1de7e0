// The settings file: read at start-up, then one value stored and read back.
#include "platform/core/log.h"
#include "platform/data/settings.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace diner;
  const std::string dir = fuzz::ScratchDir() + "/settings";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  fuzz::WriteFile(dir + "/settings.json", data, size);
  Log log;
  Settings settings(log, dir);
  settings.SetFloat("volumePref", settings.GetFloat("volumePref", 0.5f));
  Settings again(log, dir);
  if (again.GetFloat("volumePref") != settings.GetFloat("volumePref")) __builtin_trap();
  return 0;
}
