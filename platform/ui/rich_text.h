// Rich-text colour tags: "<color=#RRGGBB>", "<color=#RRGGBBAA>", a colour name such as
// "<color=green>", and "</color>". Tags nest; a tag left open colours the rest of the text;
// anything that is not a well-formed tag (a bad colour, a stray "</color>", another tag) is
// shown as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace diner {

// A stretch of text in one colour.
struct TextRun {
  std::string text;  // UTF-8, tags removed
  Color color;
  bool operator==(const TextRun&) const = default;
};

// Splits `text` into runs; text outside every tag takes `base`. Adjacent runs of equal colour
// are merged and empty runs dropped. Linear in the text's length; never fails.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

// "#RRGGBB", "#RRGGBBAA" (either case) or a colour name; false for anything else.
bool ParseTagColor(std::string_view text, Color& out);

// Decodes one UTF-8 code point at `pos` and advances it; a malformed byte decodes as U+FFFD
// and advances by one, so a loop over any bytes ends.
char32_t NextCodePoint(std::string_view text, size_t& pos);
// Removes the last code point (not the last byte) of `text`.
void PopCodePoint(std::string& text);

}  // namespace diner
