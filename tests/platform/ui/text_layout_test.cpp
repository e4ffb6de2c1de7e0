/*
 * Checks text measuring and line breaking against widths measured with the font in use, so that no
 * expected value depends on a particular font. A width of 0 means no wrapping. The last test
 * covers characters that join the glyph atlas only once some text needs them.
 */
#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"
#include "tests/platform/ui/ui_fixture.h"

namespace diner {
namespace {

// The first code point of each line.
std::vector<char32_t> LineStarts(const TextLayout& layout) {
  std::vector<char32_t> out;
  // Starts below the first line number, so the first glyph always opens a line; a layout without
  // glyphs gives an empty list.
  int line = -1;
  for (const GlyphPlacement& g : layout.glyphs) {
    if (g.line != line) out.push_back(g.codePoint);
    line = g.line;
  }
  return out;
}

TEST_F(UiTest, TheFontCoversChineseAndAsciiAdvances) {
  const TextLayout wide = ui->LayoutText({{"WWWW", Color::White()}}, 40, 0);
  const TextLayout narrow = ui->LayoutText({{"iiii", Color::White()}}, 40, 0);
  EXPECT_GT(wide.size.x, narrow.size.x) << "a proportional font was found";
  EXPECT_FLOAT_EQ(wide.size.y, 40);
  EXPECT_NE(ui->FontFile(), "") << "fontconfig found no font (scripts/install-deps)";
}

TEST_F(UiTest, TransparentTextKeepsTheLayoutOfTheWholeLine) {
  const std::string line = "the quick brown fox jumps over the lazy dog again and again";
  // At 0.4 of its one-line width the text fills at least two and a half lines, hence the three or
  // more expected below.
  const float width = ui->LayoutText({{line, Color::White()}}, 36, 0).size.x * 0.4f;
  const TextLayout full = ui->LayoutText({{line, Color::White()}}, 36, width);
  ASSERT_GE(full.LineCount(), 3);
  for (size_t typed : {size_t{1}, size_t{12}, size_t{30}, line.size()}) {
    // Builds a half-typed line: the first part is visible and the rest transparent but still laid
    // out. Words therefore must not jump between lines as typing goes on, even where the colour
    // changes inside a word. The last case leaves the transparent part empty.
    const std::string text = "<color=#FFAA00>" + line.substr(0, typed) +
                             "</color><color=#00000000>" + line.substr(typed) + "</color>";
    const TextLayout partial = ui->LayoutText(ParseRichText(text, Color::White()), 36, width);
    EXPECT_EQ(partial.LineCount(), full.LineCount()) << typed;
    EXPECT_EQ(LineStarts(partial), LineStarts(full)) << typed;
  }
}

TEST_F(UiTest, LinesBreakAtSpacesBetweenCjkCharactersAndAtLineBreaks) {
  // The advance of one CJK character is the unit for the widths below: 2.5 of them hold two
  // characters, so six characters break into three lines.
  const float em = ui->LayoutText({{"天", Color::White()}}, 36, 0).size.x;
  struct Case {
    const char* name;
    const char* text;
    float width;
    std::vector<char32_t> starts;
  };
  const Case cases[] = {
      {"CJK breaks between characters", "汉堡热狗咖啡", em * 2.5f, {U'汉', U'热', U'咖'}},
      {"explicit breaks", "ab\ncd", 0, {U'a', U'c'}},
      {"no wrap without a width", "汉堡热狗咖啡", 0, {U'汉'}},
      {"a long word breaks where it must", "WWWWWWWWWW", em * 2, {}},
  };
  for (const Case& c : cases) {
    const TextLayout layout = ui->LayoutText({{c.text, Color::White()}}, 36, c.width);
    // The long word lists no starts because where it breaks depends on the font; only its line
    // widths are checked.
    if (!c.starts.empty()) {
      EXPECT_EQ(LineStarts(layout), c.starts) << c.name;
    }
    if (c.width > 0) {
      for (float w : layout.lineWidths) {
        // The small allowance absorbs float rounding in the summed advances.
        EXPECT_LE(w, c.width + 0.01f) << c.name;
      }
    }
  }
  // A space at the break is not carried to the next line.
  const float word = ui->LayoutText({{"hello", Color::White()}}, 36, 0).size.x;
  // 1.2 times the width of "hello" has no room for both words, so the break falls at the space,
  // and the second line must start with 'w'.
  const TextLayout two = ui->LayoutText({{"hello world", Color::White()}}, 36, word * 1.2f);
  EXPECT_EQ(LineStarts(two), (std::vector<char32_t>{U'h', U'w'}));
}

TEST_F(UiTest, LabelsReportTheSizeTheirWrappedTextNeeds) {
  GameObject* o = Box("Label", 0, 0, 300, 50);
  auto* label = o->AddComponent<Label>();
  label->fontSize = 30;
  label->text = "one two three four five six seven eight nine ten eleven twelve thirteen";
  const Vector2 oneLine = label->PreferredSize(0);
  // Uses the box's own width of 300, so the result can be compared with LineCount, which takes no
  // width.
  const Vector2 wrapped = label->PreferredSize(300);
  EXPECT_FLOAT_EQ(oneLine.y, 30);
  EXPECT_GE(wrapped.y, 30 * 3);
  EXPECT_LE(wrapped.x, 300);
  // Each line is 30 high; adding 0.5 before the cast rounds to the nearest whole line, so 89.99
  // still gives 3.
  EXPECT_EQ(label->LineCount(), static_cast<int>(wrapped.y / 30 + 0.5f));
}

}  // namespace
}  // namespace diner

namespace diner {
namespace {

TEST_F(UiTest, TextOutsideTheGlyphListJoinsTheAtlasAtTheEndOfTheFrame) {
  // A baseline is taken because the atlas already holds glyphs; only the growth by these two
  // characters matters.
  const int before = ui->GlyphCount();
  auto* label = Box("Typed", 0, 0, 500, 50)->AddComponent<Label>();
  label->text = "龖龘";     // in no content or code of ours
  label->PreferredSize(0);  // measured (or drawn) during the frame
  // Measuring only notes the characters as needed; the frame has to finish before the count grows.
  Frame(0, 0, false);
  EXPECT_EQ(ui->GlyphCount(), before + 2);
  Frame(0, 0, false);
  EXPECT_EQ(ui->GlyphCount(), before + 2) << "built once, not every frame";
}

}  // namespace
}  // namespace diner
