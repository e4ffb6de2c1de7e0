// Breaks coloured runs into lines with the font's advances: at spaces, between CJK
// characters, and inside a word only when the word alone is wider than the line.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/rich_text.h"
#include "platform/ui/text_layout.h"

namespace diner::detail {

// `advance` gives a code point's width at `baseSize`; the layout scales it to fontSize.
TextLayout LayoutRuns(const std::vector<TextRun>& runs, float fontSize, float wrapWidth,
                      float lineSpacing, float baseSize,
                      const std::function<float(char32_t)>& advance);

// Chinese, Japanese and Korean characters and their punctuation: a line may break around them.
bool IsCjk(char32_t cp);

}  // namespace diner::detail
