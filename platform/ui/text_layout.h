// Text laid out in lines: where each glyph of a label goes, in canvas units. Made by
// UiService::LayoutText; drawing and Label::PreferredSize read it.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace diner {

struct GlyphPlacement {
  char32_t codePoint = 0;
  float x = 0;        // left edge, from the left of its line
  float advance = 0;  // width it takes, canvas units
  Color color;        // from the colour tags; fully transparent glyphs still take their place
  int line = 0;
};

struct TextLayout {
  std::vector<GlyphPlacement> glyphs;  // spaces included; line breaks left out
  std::vector<float> lineWidths;       // without trailing spaces
  float lineHeight = 0;                // distance between line tops, canvas units
  Vector2 size;                        // widest line by the height of all lines

  int LineCount() const { return static_cast<int>(lineWidths.size()); }
};

}  // namespace diner
