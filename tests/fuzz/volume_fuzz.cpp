// Volume profile files (.volume).
#include "platform/render/volume.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto profile = diner::VolumeProfile::Parse(
      std::string_view(reinterpret_cast<const char*>(data), size), error);
  // A refused profile must come with a reason, so a null result with an empty message is turned
  // into a crash.
  if (!profile && error.empty()) __builtin_trap();
  return 0;
}
