// Animation clip files (JSON).
#include "platform/anim/animation_clip.h"

// Parses the bytes as a clip named "Fuzzed" and traps when a refusal leaves the error text empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto clip = diner::ParseAnimationClip(std::string_view(reinterpret_cast<const char*>(data), size),
                                        "Fuzzed", error);
  if (!clip && error.empty()) __builtin_trap();
  return 0;
}
