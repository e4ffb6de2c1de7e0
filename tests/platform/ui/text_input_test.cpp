/*
 * Tests the single-line field's focus, editing, submitting and limits by feeding it typed text and
 * key states frame by frame. The field's events are recorded in the test class, while the game
 * probe tells whether the E key still reached the game.
 */
#include "platform/ui/text_input.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/ui_fixture.h"

namespace diner {
namespace {

class TextInputTest : public UiTest {
 protected:
  TextInputTest() {
    // The field covers x 100 to 700 and y 100 to 160; clicks at (150, 120) hit it and those at
    // (900, 900) miss.
    field = Box("Field", 100, 100, 600, 60)->AddComponent<TextInput>();
    field->onSubmit.Subscribe(*canvas, [this](const std::string& t) { submitted.push_back(t); });
    field->onKey.Subscribe(*canvas, [this](Key k) { passed.push_back(k); });
    field->onValueChanged.Subscribe(*canvas, [this](const std::string&) { ++changes; });
  }

  TextInput* field = nullptr;
  std::vector<std::string> submitted;
  // Keys the field reports through onKey; Return is not among them, as it submits.
  std::vector<Key> passed;
  int changes = 0;
};

TEST_F(TextInputTest, AClickGivesTheFieldTheKeyboardAndAClickElsewhereTakesItBack) {
  Frame(900, 900, false, "x", {Key::E});
  EXPECT_EQ(field->text, "");
  EXPECT_TRUE(game->useKey) << "no field has focus: the game has the keys";

  Click(150, 120);
  EXPECT_TRUE(field->IsFocused());
  Frame(150, 120, false, "e", {Key::E});
  EXPECT_EQ(field->text, "e");
  EXPECT_FALSE(game->useKey) << "typing is not also the game's use key";

  Click(900, 900);
  EXPECT_FALSE(field->IsFocused());
  Frame(900, 900, false, "e", {Key::E});
  EXPECT_EQ(field->text, "e");
  EXPECT_TRUE(game->useKey);
}

TEST_F(TextInputTest, EditingKeysWorkOnWholeCharacters) {
  field->Focus();
  Frame(0, 0, false, "汉堡 ok");
  EXPECT_EQ(field->text, "汉堡 ok");
  Frame(0, 0, false, {}, {Key::Left});
  // A frame without keys releases Left, so the next one is a new press. The caret goes from 5 to 4
  // to 3, just after the space that Backspace then removes.
  Frame(0, 0, false, {}, {});
  Frame(0, 0, false, {}, {Key::Left});
  Frame(0, 0, false, {}, {Key::Backspace});
  EXPECT_EQ(field->text, "汉堡ok");
  Frame(0, 0, false, {}, {Key::Home});
  Frame(0, 0, false, {}, {Key::Delete});
  EXPECT_EQ(field->text, "堡ok");
  // The two control characters are dropped and only "!" goes in, at the caret that Home left at 0.
  Frame(0, 0, false, "\x01\t!", {Key::End});
  EXPECT_EQ(field->text, "!堡ok") << "typed text goes in before End moves the caret";
  // Typing, Backspace, Delete and typing again make four; text typed in one frame counts as one
  // change, and caret moves count as none.
  EXPECT_EQ(changes, 4);
}

TEST_F(TextInputTest, HoldingBackspaceRepeats) {
  field->SetText("abcdefghij");
  field->Focus();
  Frame(0, 0, false, {}, {Key::Backspace});
  for (int i = 0; i < 60; ++i)
    Frame(0, 0, false, {}, {Key::Backspace});  // one second held
  // A single press would leave nine of the ten characters, so fewer than five proves that holding
  // the key repeats.
  EXPECT_LT(field->text.size(), 5u);
}

TEST_F(TextInputTest, ReturnSubmitsAndOtherKeysArePassedOn) {
  field->Focus();
  Frame(0, 0, false, "help");
  Frame(0, 0, false, {}, {Key::Return, Key::Down});
  EXPECT_EQ(submitted, std::vector<std::string>{"help"});
  EXPECT_EQ(passed, std::vector<Key>{Key::Down});
  EXPECT_TRUE(field->IsFocused());
}

TEST_F(TextInputTest, AuthoredCallsGetTheTextAndTheLimitHolds) {
  GameObject* target = world.CreateObject("Target");
  PointerJournal* sink = target->AddComponent<PointerJournal>();
  field->onValueChangedCalls.calls.push_back({target, "/Target", "PointerJournal", "Remember", {}});
  // The limit counts characters, not bytes: three of these take nine bytes and still fit. SetText
  // is cut by the same limit.
  field->characterLimit = 3;
  field->Focus();
  Frame(0, 0, false, "天天天天");
  EXPECT_EQ(field->text, "天天天");
  EXPECT_EQ(sink->lastText, "天天天");
  field->SetText("abcdef");
  EXPECT_EQ(field->text, "abc");
}

TEST_F(TextInputTest, AHiddenFieldLosesFocusAndCannotTakeIt) {
  field->Focus();
  field->Owner().SetActive(false);
  EXPECT_FALSE(field->IsFocused());
  // Focus on a field whose object is inactive has no effect, so the E key below goes to the game.
  field->Focus();
  EXPECT_FALSE(field->IsFocused());
  Frame(0, 0, false, "x", {Key::E});
  EXPECT_TRUE(game->useKey);
}

TEST_F(TextInputTest, MoveCaretToEndAfterSetText) {
  field->SetText("close");
  // Reaching 3 from -2 shows that SetText left the caret at the end, 5.
  field->MoveCaret(-2);
  EXPECT_EQ(field->Caret(), 3u);
  field->MoveCaretToEnd();
  EXPECT_EQ(field->Caret(), 5u);
}

}  // namespace
}  // namespace diner
