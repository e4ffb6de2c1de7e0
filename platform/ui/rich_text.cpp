/*
 * Splits text with colour tags into coloured runs, and steps through UTF-8 one code point at a
 * time. The parser copies plain stretches between tags and keeps the open colours on a stack,
 * whose top colours the next stretch. A tag counts only if its colour parses; otherwise its
 * characters stay in the plain stretch. The UTF-8 helpers work on byte offsets and share no state
 * with the parser.
 */
#include "platform/ui/rich_text.h"

#include <array>
#include <utility>

namespace diner {

namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgba;
};

// The names authors and log messages use, e.g. "<color=green>Game over!</color>".
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffffff},      {"black", 0x000000ff},  {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},     {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},  {"grey", 0x808080ff},
    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},   {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff},    {"navy", 0x000080ff},   {"olive", 0x808000ff},
    {"orange", 0xffa500ff},    {"purple", 0x800080ff}, {"red", 0xff0000ff},
    {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},   {"white", 0xffffffff},
    {"yellow", 0xffff00ff},
}};

Color FromRgba(uint32_t v) {
  return Color::FromBytes(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v));
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

}  // namespace

// A leading '#' commits to the hex form, with no fallback to the names. Names must match exactly,
// in lower case; `out` is left alone when none does.
bool ParseTagColor(std::string_view text, Color& out) {
  if (!text.empty() && text[0] == '#') return ParseHexColor(text, out);
  for (const NamedColor& n : kNamedColors) {
    if (n.name == text) {
      out = FromRgba(n.rgba);
      return true;
    }
  }
  return false;
}

// One pass over the bytes, where [plainStart, i) is the text not yet copied.
// "a<color=red>b</color>c" gives "a" in base, "b" in red and "c" in base; if base is that same
// red, append() merges them into one run "abc".
std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  auto current = [&] { return stack.empty() ? base : stack.back(); };
  auto append = [&](std::string_view piece) {
    if (piece.empty()) return;
    const Color c = current();
    if (!runs.empty() && runs.back().color == c) {
      runs.back().text += piece;
    } else {
      runs.push_back({std::string(piece), c});
    }
  };

  size_t plainStart = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    size_t tagLength = 0;
    if (rest.starts_with(kClose)) {
      if (!stack.empty()) tagLength = kClose.size();  // a stray close stays visible
    } else if (rest.starts_with(kOpen)) {
      const size_t end = rest.find('>');
      // A '<' before the '>' means this was no tag: "<color=<color=red>" shows its first part.
      const size_t nextOpen = rest.find('<', 1);
      Color c;
      if (end != std::string_view::npos && (nextOpen == std::string_view::npos || end < nextOpen) &&
          ParseTagColor(rest.substr(kOpen.size(), end - kOpen.size()), c)) {
        // The text before the tag is copied before the push, while the outer colour is still
        // current.
        append(text.substr(plainStart, i - plainStart));
        stack.push_back(c);
        i += end + 1;
        plainStart = i;
        continue;
      }
    }
    if (tagLength == 0) {
      // Not a tag: step past the '<' only, since a real tag may start further on.
      ++i;
      continue;
    }
    // The enclosed text must be copied before the pop, or it would take the outer colour.
    append(text.substr(plainStart, i - plainStart));
    stack.pop_back();
    i += tagLength;
    plainStart = i;
  }
  append(text.substr(plainStart));
  return runs;
}

// Needs `pos` inside the text, as the first byte is read unchecked. The lead byte tells how many
// continuation bytes follow, and each adds six bits: E2 82 AC starts from 2, becomes 0x82, then
// 0x20AC.
char32_t NextCodePoint(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b0 = byte(pos);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xe0) == 0xc0) {
    extra = 1;
    cp = b0 & 0x1f;
  } else if ((b0 & 0xf0) == 0xe0) {
    extra = 2;
    cp = b0 & 0x0f;
  } else if ((b0 & 0xf8) == 0xf0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++pos;
    return 0xfffd;
  }
  if (pos + extra >= text.size()) {  // cut off at the end
    ++pos;
    return 0xfffd;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char b = byte(pos + k);
    if ((b & 0xc0) != 0x80) {
      // Advance past the lead byte alone, so that the byte that broke the sequence is decoded
      // afresh.
      ++pos;
      return 0xfffd;
    }
    cp = (cp << 6) | (b & 0x3f);
  }
  pos += static_cast<size_t>(extra) + 1;
  return cp;
}

void PopCodePoint(std::string& text) {
  if (text.empty()) return;
  size_t i = text.size() - 1;
  // Back over continuation bytes to the lead byte, taking at most four bytes even if the text is
  // malformed.
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80 && text.size() - i < 4)
    --i;
  text.erase(i);
}

}  // namespace diner
