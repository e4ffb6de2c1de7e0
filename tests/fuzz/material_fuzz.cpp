// Material files (.mat).
#include "platform/render/material.h"
#include "tests/fuzz/fuzz_world.h"

// Parses against the shared headless world, built on the first input and then reused, and traps on
// a refusal without an error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto material = diner::Material::Parse(
      diner::fuzz::FuzzWorld(), std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!material && error.empty()) __builtin_trap();
  return 0;
}
