/*
 * Lays text out in three passes over one glyph array. The runs are decoded into glyphs with scaled
 * advances, the array is cut into index ranges that become lines, and each range is then placed
 * from x = 0 and measured. Positions are relative to the line's start; alignment is left to
 * whoever draws the result.
 */
#include "platform/ui/detail/text_layouter.h"

namespace diner::detail {

bool IsCjk(char32_t cp) {
  return (cp >= 0x2e80 && cp <= 0x9fff) || (cp >= 0xac00 && cp <= 0xd7af) ||
         (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0xff00 && cp <= 0xffef);
}

TextLayout LayoutRuns(const std::vector<TextRun>& runs, float fontSize, float wrapWidth,
                      float lineSpacing, float baseSize,
                      const std::function<float(char32_t)>& advance) {
  TextLayout out;
  out.lineHeight = fontSize * lineSpacing;
  // Advances are given at baseSize: text of size 48 on a base of 32 scales them by 1.5.
  const float scale = baseSize > 0 ? fontSize / baseSize : 1;
  const bool wrap = wrapWidth > 0;

  std::vector<GlyphPlacement>& g = out.glyphs;
  for (const TextRun& run : runs) {
    for (size_t pos = 0; pos < run.text.size();) {
      const char32_t cp = NextCodePoint(run.text, pos);
      if (cp == '\r') continue;
      GlyphPlacement p;
      p.codePoint = cp;
      p.color = run.color;
      p.advance = cp == '\n' ? 0 : (cp == '\t' ? advance(' ') * 4 : advance(cp)) * scale;
      g.push_back(p);
    }
  }

  // Lines as index ranges into g; a '\n' ends its line and is dropped afterwards.
  std::vector<std::pair<size_t, size_t>> lines;
  size_t lineStart = 0;
  size_t lastBreak = 0;  // where the next line would start when breaking at the last chance
  float x = 0;
  auto startLine = [&](size_t end, size_t next) {
    lines.push_back({lineStart, end});
    lineStart = next;
    // Spaces at the break are dropped after a wrap, where next equals end. After a '\n' next is
    // end + 1, and the indentation typed there is kept.
    while (lineStart < g.size() && g[lineStart].codePoint == ' ' && next != end + 1)
      ++lineStart;
    // lastBreak equal to lineStart means the line has no break chance yet.
    lastBreak = lineStart;
  };
  for (size_t i = 0; i < g.size(); ++i) {
    const char32_t cp = g[i].codePoint;
    if (cp == '\n') {
      startLine(i, i + 1);
      x = 0;
      continue;
    }
    if (i < lineStart) continue;  // a space dropped at the start of a wrapped line
    const bool space = cp == ' ' || cp == '\t';
    if (i > lineStart && (IsCjk(cp) || IsCjk(g[i - 1].codePoint))) lastBreak = i;
    // Spaces may hang over the edge, and a line's first glyph is accepted however wide it is, so
    // each line makes progress. With advances of 10 and a width of 40, "ab cd" overflows at 'd'
    // and breaks before 'c'.
    if (wrap && !space && i > lineStart && x + g[i].advance > wrapWidth) {
      const size_t at = lastBreak > lineStart ? lastBreak : i;
      startLine(at, at);
      x = 0;
      // The glyphs between the break and i have moved to the new line, so their widths are added
      // up again.
      for (size_t k = lineStart; k < i; ++k)
        x += g[k].advance;
    }
    if (i >= lineStart) x += g[i].advance;
    if (space) lastBreak = i + 1;
  }
  // Pushed even when empty: empty text still has one line, and a trailing '\n' adds another.
  lines.push_back({lineStart, g.size()});

  // Place the glyphs, measure the lines without their trailing spaces.
  std::vector<GlyphPlacement> placed;
  placed.reserve(g.size());
  for (size_t l = 0; l < lines.size(); ++l) {
    float lx = 0, width = 0;
    for (size_t k = lines[l].first; k < lines[l].second; ++k) {
      GlyphPlacement p = g[k];
      if (p.codePoint == '\n') continue;
      p.x = lx;
      p.line = static_cast<int>(l);
      lx += p.advance;
      // Trailing spaces keep their glyphs and advances but do not widen the line, so they don't
      // disturb centring.
      if (p.codePoint != ' ' && p.codePoint != '\t') width = lx;
      placed.push_back(p);
    }
    out.lineWidths.push_back(width);
    out.size.x = std::max(out.size.x, width);
  }
  out.glyphs = std::move(placed);
  out.size.y = out.lineHeight * static_cast<float>(lines.size());
  return out;
}

}  // namespace diner::detail
