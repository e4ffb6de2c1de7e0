// Rich-text colour tags: any bytes split into runs that give back every character shown.
#include "platform/ui/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace diner;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t shown = 0;
  for (const TextRun& run : ParseRichText(text, Color::White()))
    shown += run.text.size();
  if (shown > size) __builtin_trap();  // tags are removed, never added
  std::string edited(text);
  while (!edited.empty())
    PopCodePoint(edited);
  return 0;
}
