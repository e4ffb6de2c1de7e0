// Record files (recordings and bug reports): read whole; what reads is written again and
// must read back with the same frames.
#include "app/replay/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace diner;
  Recording r;
  std::string error;
  if (!ReadRecording(std::string_view(reinterpret_cast<const char*>(data), size), r, error)) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  Recording again;
  if (!ReadRecording(RecordEncoder::Encode(r), again, error) ||
      again.frames.size() != r.frames.size())
    __builtin_trap();
  return 0;
}
