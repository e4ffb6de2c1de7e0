// The dialog system: the step and end events of every kind of dialog, typing, presses that are
// consumed or blocked, the player's block and release, and authored data that points nowhere.
#include <gtest/gtest.h>

#include <limits>

#include "tests/customers/service_world.h"

namespace diner::test {
namespace {

using Line = DialogController::DialogTextObject;

class DialogTest : public ServiceWorld {};

// One dialog, the way it is started, the presses given and the events that must come out. The
// table below fills the fields by position, so a field added in the middle shifts the values after
// it.
struct EventCase {
  const char* name;
  std::vector<Line> lines;
  bool playOnRandom = false;
  // Copied into dialogShown before the start, which makes the run a replay.
  bool shownBefore = false;
  bool onlyLastText = false;
  // The first press is used up without moving on.
  bool skipFirst = false;
  int clicks = 0;
  std::vector<std::tuple<int, int, bool>> expected;  // (line, finished) with the dialog left out
  // Whether the dialog still waits for a press after the last click.
  bool activeAfter = false;
};

TEST_F(DialogTest, EventsOfEachKindOfDialog) {
  const Line main = L("主线"), side = L("旁白", false);
  const std::vector<EventCase> cases = {
      {"one line", {main}, false, false, false, false, 1, {{0, 0, false}, {0, 0, true}}},
      {"two lines",
       {main, main},
       false,
       false,
       false,
       false,
       2,
       {{0, 0, false}, {0, 1, false}, {0, 1, true}}},
      {"random line, ended by the first press",
       {side, main, side},
       true,
       false,
       false,
       false,
       1,
       {{0, 0, false}, {0, 0, true}}},
      {"replay shows main lines only",
       {side, main, side, main},
       false,
       true,
       false,
       false,
       2,
       {{0, 1, false}, {0, 3, false}, {0, 3, true}}},
      {"replay ends on a line never shown",
       {main, side},
       false,
       true,
       false,
       false,
       1,
       {{0, 0, false}, {0, 1, true}}},
      {"first press consumed", {main, main}, false, false, false, true, 1, {{0, 0, false}}, true},
      {"second press advances",
       {main, main},
       false,
       false,
       false,
       true,
       2,
       {{0, 0, false}, {0, 1, false}},
       true},
      {"last line only",
       {main, main, main},
       false,
       false,
       true,
       false,
       1,
       {{0, 2, false}, {0, 2, true}}},
      {"last line only, replayed, not main",
       {side, main, side},
       false,
       true,
       true,
       false,
       0,
       {{0, 1, false}},
       true},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int d = AddDialog(c.lines, c.playOnRandom);
    dialogs->allDialogs[d].dialogShown = c.shownBefore;
    // The cases share one world, so events of the previous case and of its clean-up must go before
    // the start event arrives.
    events.clear();
    dialogs->StartDialog(d, c.onlyLastText, c.skipFirst);
    // Typing has to have begun before the first click, because a press before the first letter
    // does nothing.
    Frames(2);
    for (int i = 0; i < c.clicks; ++i) {
      Click();
      Frames(2);
    }
    std::vector<DialogEvent> expected;
    // The table writes 0 for the dialog; the index that AddDialog gave for this case takes its
    // place.
    for (const auto& [unused, line, done] : c.expected)
      expected.emplace_back(d, line, done);
    EXPECT_EQ(events, expected);
    EXPECT_EQ(dialogs->DialogActive(), c.activeAfter);
    if (dialogs->DialogActive()) {
      // The longest way left in the table is from the first of two lines to the second and then to
      // the end, so three calls are enough. Events they send are cleared by the next case.
      dialogs->NextLine();  // end it for the next case
      dialogs->NextLine();
      dialogs->NextLine();
      Frames(1);
    }
  }
}

TEST_F(DialogTest, TheStartEventComesAtOnceAndThePressBeforeTypingDoesNothing) {
  const int d = AddDialog({L("abc", true, 0)});
  dialogs->StartDialog(d, false, false);
  // No frame has run yet, so the event and the player's block come from StartDialog itself, while
  // DialogActive turns true later.
  EXPECT_EQ(events, (std::vector<DialogEvent>{{d, 0, false}}));
  EXPECT_TRUE(PlayerController::blockGlobal);
  EXPECT_FALSE(dialogs->DialogActive());
  dialogs->Press();  // before the first letter
  EXPECT_EQ(events.size(), 1u);
  Frames(1);
  EXPECT_TRUE(dialogs->DialogActive());
}

TEST_F(DialogTest, APressWhileTypingMovesOnAndTheRestIsNeverShown) {
  // With 26 letters the line is still being typed after three frames, which the next ASSERT
  // confirms.
  const int d = AddDialog({L("abcdefghijklmnopqrstuvwxyz", true, 0), L("xy", true, 0)});
  dialogs->StartDialog(d, false, false);
  Frames(3);
  ASSERT_TRUE(dialogs->IsTyping());
  Click();
  EXPECT_EQ(events.back(), DialogEvent(d, 1, false));
  Frames(5);
  // The label holds two coloured parts: the typed text in the speaker's colour, then the untyped
  // rest with zero alpha, so it is present but invisible. An empty second part means the line is
  // complete.
  EXPECT_EQ(label->GetText(), "<color=#FFFFFF>xy</color><color=#00000000></color>");
}

TEST_F(DialogTest, TypesOneCharacterPerFrameInTheSpeakersColourWithATickEach) {
  // In UTF-8 the two Chinese characters take three bytes each, so the line has 8 bytes but 4
  // characters. Typing has to step by character, or the label would hold broken text; the four
  // ticks below confirm the count.
  const int d = AddDialog({L("汉堡ab", true, 1)});
  dialogs->StartDialog(d, false, false);
  EXPECT_FALSE(label->Owner().ActiveSelf());
  Frames(2);  // the first letter at the end of the first frame, the second in the next
  EXPECT_EQ(label->GetText(), "<color=#FF8000>汉堡</color><color=#00000000>ab</color>");
  EXPECT_TRUE(label->Owner().ActiveSelf());
  Frames(4);
  EXPECT_EQ(label->GetText(), "<color=#FF8000>汉堡ab</color><color=#00000000></color>");
  EXPECT_EQ(TickCount(), 4);
  EXPECT_FALSE(dialogs->IsTyping());
  EXPECT_TRUE(dialogs->DialogActive());  // complete, waiting for a press
}

TEST_F(DialogTest, TheTextSpeedChangesHowLongALineTakesAndInstantShowsItAtOnce) {
  // Ten letters, 0.05 s after each at the authored pace: three 60 Hz frames a letter.
  const struct {
    // Multiplies the wait after a letter, so a larger value is slower. At 2 a letter takes 0.1 s
    // or six frames, 60 for ten letters. At 0.4 the wait is 0.02 s, 1.2 frames, which rounds up to
    // two, so 20.
    float scale;
    int frames;  // until the line is typed
  } cases[] = {{2, 60}, {1, 30}, {0.4f, 20}, {0, 1}};
  dialogs->letterShowSpeed = 0.05f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    dialogs->typingTimeScale = c.scale;
    const int d = AddDialog({L("abcdefghij", true, 0)});
    // Ticks add up over the cases, so the count is taken relative to this point.
    const int ticks = TickCount();
    dialogs->StartDialog(d, false, false);
    Frames(1);
    // Without a wait the whole line appears in the first frame, with one tick for all ten letters.
    if (c.scale == 0) {
      EXPECT_EQ(label->GetText(), "<color=#FFFFFF>abcdefghij</color><color=#00000000></color>");
      EXPECT_EQ(TickCount() - ticks, 1);
    }
    int frames = 1;
    // One frame has already run, hence the start at 1. The cap of 200 ends the loop if the line
    // never finishes.
    while (dialogs->IsTyping() && frames < 200) {
      Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames, c.frames, 2);
    EXPECT_EQ(label->GetText(), "<color=#FFFFFF>abcdefghij</color><color=#00000000></color>");
    Click();  // ends the dialog
    Frames(2);
  }
}

TEST_F(DialogTest, ATextSpeedThatIsNoNumberTypesTheLineWhole) {
  dialogs->letterShowSpeed = 0.05f;
  // Comparisons with NaN are false, so a wait checked against it might never end. At the authored
  // pace three letters would take about nine frames; here the line must be complete within three.
  dialogs->typingTimeScale = std::numeric_limits<float>::quiet_NaN();
  dialogs->StartDialog(AddDialog({L("abc", true, 0)}), false, false);
  Frames(3);
  EXPECT_FALSE(dialogs->IsTyping());
  EXPECT_EQ(label->GetText(), "<color=#FFFFFF>abc</color><color=#00000000></color>");
}

TEST_F(DialogTest, AnEmptyLineLeavesTheLabelAndWaitsForAPress) {
  const int d = AddDialog({L("ab", true, 0), L("", true, 0)});
  dialogs->StartDialog(d, false, false);
  Frames(4);
  // The empty line must neither wipe this text nor tick, yet it still takes a press of its own
  // before the dialog ends.
  const std::string before = label->GetText();
  const int ticks = TickCount();
  Click();
  Frames(4);
  EXPECT_EQ(label->GetText(), before);
  EXPECT_EQ(TickCount(), ticks);
  EXPECT_TRUE(dialogs->DialogActive());
  Click();
  EXPECT_EQ(events.back(), DialogEvent(d, 1, true));
}

TEST_F(DialogTest, BlockSkipDialogIgnoresPressesAndKeepsAPendingSkip) {
  const int d = AddDialog({L("a", true, 0), L("b", true, 0)});
  // Starts with a pending skip, so the test can tell a press that is ignored from one that is
  // consumed.
  dialogs->StartDialog(d, false, true);
  Frames(2);
  dialogs->blockSkipDialog = true;
  Click();
  world.input.SetKeyState(Key::Escape, true);
  Frames(1);
  // The key is let go so that setting it again later counts as a new press.
  world.input.SetKeyState(Key::Escape, false);
  EXPECT_TRUE(dialogs->SkipNextClick());
  EXPECT_EQ(dialogs->CurrentLine(), 0);
  dialogs->blockSkipDialog = false;
  Click();
  EXPECT_FALSE(dialogs->SkipNextClick());
  EXPECT_EQ(dialogs->CurrentLine(), 0);
  world.input.SetKeyState(Key::Escape, true);  // Escape advances like the button
  Frames(1);
  world.input.SetKeyState(Key::Escape, false);
  EXPECT_EQ(dialogs->CurrentLine(), 1);
}

TEST_F(DialogTest, TheEndHidesTheLabelMarksTheDialogAndReleasesThePlayerAtTheEndOfTheFrame) {
  const int d = AddDialog({L("a", true, 0)});
  dialogs->StartDialog(d, false, false);
  EXPECT_FALSE(overlay->crosshair->ActiveSelf());
  Frames(2);
  // Gives the player a focus, so that its release with the end of the dialog can be seen.
  rig.player->FocusViewOn(&rig.body->Root());
  // The end comes in two stages. The label, the active state and the shown flag change within this
  // call; the block, the focus and the crosshair follow at the end of the frame, so the rest of
  // this frame still finds the player blocked.
  dialogs->NextLine();
  EXPECT_FALSE(dialogs->DialogActive());
  EXPECT_FALSE(label->Owner().ActiveSelf());
  EXPECT_TRUE(dialogs->allDialogs[d].dialogShown);
  EXPECT_TRUE(PlayerController::blockGlobal);  // until the end of the frame
  Frames(1);
  EXPECT_FALSE(PlayerController::blockGlobal);
  EXPECT_FALSE(rig.player->IsFocusing());
  EXPECT_TRUE(overlay->crosshair->ActiveSelf());
  EXPECT_FALSE(dialogs->IsPlaying());
}

TEST_F(DialogTest, ANewDialogReplacesTheRunningOneWithoutEndingIt) {
  // Eight letters, so the first dialog is still typing when the second one starts.
  const int a = AddDialog({L("aaaaaaaa", true, 0), L("a2", true, 0)});
  const int b = AddDialog({L("b", true, 0)});
  dialogs->StartDialog(a, false, false);
  Frames(3);
  dialogs->StartDialog(b, false, false);
  Frames(3);
  Click();
  // The first dialog gets no end event and is not marked as shown. The label must hold the new
  // text alone, so the old typing may not go on writing to it.
  EXPECT_EQ(events, (std::vector<DialogEvent>{{a, 0, false}, {b, 0, false}, {b, 0, true}}));
  EXPECT_FALSE(dialogs->allDialogs[a].dialogShown);
  EXPECT_EQ(label->GetText(), "<color=#FFFFFF>b</color><color=#00000000></color>");
}

// Authored data that names nothing: one log line, and the player is never left frozen.
TEST_F(DialogTest, AnUnknownDialogDoesNotStart) {
  AddDialog({L("a", true, 0)});
  AddDialog({});  // no lines
  // 99 and -1 lie outside the list, while 1 exists but has no lines; all three must be refused in
  // the same way.
  for (int index : {99, -1, 1}) {
    SCOPED_TRACE(index);
    MarkLog();
    dialogs->StartDialog(index, false, true);
    EXPECT_TRUE(Logged("StartDialog(" + std::to_string(index) + ")"));
    EXPECT_EQ(LinesLogged(), 1u);
    EXPECT_FALSE(PlayerController::blockGlobal);
    EXPECT_TRUE(events.empty());
    // Runs on to make sure that nothing begins late, after the call was refused.
    Frames(2);
    EXPECT_FALSE(dialogs->IsPlaying());
  }
}

TEST_F(DialogTest, AnUnknownSpeakerIsTypedInWhiteWithOneLogLine) {
  struct Case {
    const char* name;
    int speaker;
    bool customerPresent;
    const char* colour;
    const char* logged;  // null: nothing logged
  };
  // The order matters: the customer spawned for the last case is not removed, so the case without
  // a customer has to come first.
  const Case cases[] = {
      {"speaker past the list", 7, false, "FFFFFF", "speaker 7 is not in charactersInfo"},
      {"customer line, no customer", -1, false, "FFFFFF", "no customer is present"},
      {"customer line, customer present", -1, true, "FF8000", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.customerPresent) {
      FillDialogs(3);
      game->currentCustomer = 0;
      Customer* customer = MakeCustomer("Customer", Vector3(0, 0, 2), 1, {});
      ASSERT_EQ(customer->customerID, 1);
      auto t = std::make_shared<Template>();
      // The copy is taken before the original is destroyed. After that the customer in the world
      // is the one SpawnCustomer makes from the template, which is the one the flow knows as
      // current.
      t->root = world.CloneDetached(customer->Owner());
      flow->days = {{{{"Customer", t}}}};
      world.Destroy(&customer->Owner());
      flow->SpawnCustomer();
      ASSERT_NE(flow->GetCurrentCustomer(), nullptr);
    }
    const int d = AddDialog({L("x", true, c.speaker)});
    MarkLog();
    dialogs->StartDialog(d, false, false);
    Frames(3);
    // The line is typed in full in every case; a speaker that cannot be found costs just the
    // colour. Customer ID 1 gets the same FF8000 that speaker 1 has in the typing test.
    EXPECT_EQ(label->GetText(),
              std::string("<color=#") + c.colour + ">x</color><color=#00000000></color>");
    if (c.logged) {
      EXPECT_TRUE(Logged(c.logged));
      EXPECT_TRUE(Logged("dialog " + std::to_string(d) + " line 0"));
    } else {
      EXPECT_FALSE(Logged("dialog " + std::to_string(d)));
    }
    // Ends the dialog so that the next case starts fresh, and shows that a bad speaker does not
    // leave the player blocked.
    dialogs->NextLine();
    Frames(1);
    EXPECT_FALSE(PlayerController::blockGlobal);
  }
}

}  // namespace
}  // namespace diner::test
