/*
 * Checks how marked-up text becomes a list of coloured runs and how UTF-8 bytes become code
 * points. Both parts are tables of named cases, and the name is printed when a case fails. Markup
 * that does not form a valid colour tag must survive as plain text in the surrounding colour.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

namespace diner {
namespace {

const Color kBase = Color::White();
const Color kRed{1, 0, 0, 1};
// The name "green" stands for half-intensity green, 128 of 255, not (0, 1, 0).
const Color kGreen = Color::FromBytes(0, 128, 0);
const Color kClear{0, 0, 0, 0};

struct Case {
  const char* name;
  const char* text;
  // Expected runs in text order; an empty list means the text yields no run.
  std::vector<TextRun> runs;
};

TEST(RichTextTest, ParsesColourTags) {
  // In the case with a second '<', the first "<color=" becomes text and parsing starts again at
  // the inner tag, which then colours the "x".
  const Case cases[] = {
      {"plain", "hello", {{"hello", kBase}}},
      {"six digits", "<color=#FF0000>hi</color>!", {{"hi", kRed}, {"!", kBase}}},
      {"lower-case hex", "<color=#ff0000>hi</color>", {{"hi", kRed}}},
      {"eight digits keep alpha", "a<color=#00000000>b</color>", {{"a", kBase}, {"b", kClear}}},
      {"nested tags restore the outer colour",
       "<color=#FF0000>a<color=#00000000>b</color>c</color>d",
       {{"a", kRed}, {"b", kClear}, {"c", kRed}, {"d", kBase}}},
      {"an open tag colours the rest", "x<color=#FF0000>yz", {{"x", kBase}, {"yz", kRed}}},
      {"colour names", "<color=green>Game over!</color>", {{"Game over!", kGreen}}},
      {"a stray close is text", "a</color>b", {{"a</color>b", kBase}}},
      {"five digits are text", "<color=#12345>x", {{"<color=#12345>x", kBase}}},
      {"bad digits are text", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
      {"unknown names are text", "<color=chartreuse>x", {{"<color=chartreuse>x", kBase}}},
      {"an unfinished tag is text", "a<color=#FF0000", {{"a<color=#FF0000", kBase}}},
      {"a tag broken by another '<'", "<color=<color=#FF0000>x", {{"<color=", kBase}, {"x", kRed}}},
      {"other tags are text", "<b>bold</b>", {{"<b>bold</b>", kBase}}},
      {"empty runs are dropped", "<color=#FF0000></color>", {}},
      {"CJK inside tags", "<color=#FF0000>天 1</color>汉堡", {{"天 1", kRed}, {"汉堡", kBase}}},
      {"the typing pattern of a dialog line",
       "<color=#FF0000>Hel</color><color=#00000000>lo</color>",
       {{"Hel", kRed}, {"lo", kClear}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseRichText(c.text, kBase), c.runs) << c.name;
}

TEST(RichTextTest, DecodesUtf8WithoutRunningOff) {
  struct Utf8Case {
    const char* name;
    std::string bytes;
    std::vector<char32_t> points;
  };
  // The cut-off case holds two bytes of a three-byte sequence and yields two U+FFFD, so a bad
  // sequence is consumed one byte at a time and the valid text after it is kept.
  const Utf8Case cases[] = {
      {"ascii and CJK", "a天", {'a', 0x5929}},
      {"a cut-off sequence", std::string("\xe5\xa4"), {0xfffd, 0xfffd}},
      {"a stray continuation byte", std::string("\x80z"), {0xfffd, 'z'}},
      {"a four-byte point", "\xf0\x9f\x8d\x94", {0x1f354}},
  };
  for (const Utf8Case& c : cases) {
    std::vector<char32_t> got;
    // The loop has no step of its own: NextCodePoint moves pos forward, and must do so on bad
    // bytes too or the loop would not end.
    for (size_t pos = 0; pos < c.bytes.size();)
      got.push_back(NextCodePoint(c.bytes, pos));
    EXPECT_EQ(got, c.points) << c.name;
  }
  std::string s = "ab天";
  // The last character takes three bytes, and they must go together to leave "ab".
  PopCodePoint(s);
  EXPECT_EQ(s, "ab");
}

}  // namespace
}  // namespace diner
