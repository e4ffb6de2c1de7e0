// The developer console of the menu room: commands and their answers, the suggestions and
// their highlight, the log's limit and mirroring, the drag bounds and the keys that open it.
#include "ui/console.h"
#include "game/input_actions.h"
#include "game/settings_table.h"
#include "platform/physics/character_controller.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "player/player_controller.h"
#include "tests/ui/screens_fixture.h"
#include "ui/console_ui_button_helper.h"
#include "ui/localization.h"

namespace diner::test {
namespace {

class ConsoleTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    console = Console::instance.Get();
    ASSERT_NE(console, nullptr);
    console->ToggleConsole();
    world->Frame(kFrame);
  }
  void Type(const std::string& text) { console->inputField->SetText(text); }
  // A key that goes down with its character typed in the same frame, as a keyboard sends it.
  void PressTyping(Key key, const char* typed) {
    world->input.SetKeyState(key, true);
    world->input.AddTypedText(typed);
    world->Frame(kFrame);
    world->input.SetKeyState(key, false);
    world->Frame(kFrame);
  }
  Console* console = nullptr;
};

struct CommandCase {
  const char* typed;
  const char* line;  // the log's last line after it; "" when nothing is added
  bool shownAfter;
};

TEST_F(ConsoleTest, CommandsAnswerAsTheTableSays) {
  const CommandCase cases[] = {
      {"walkSpeed 5", "Walk speed set to = 5", true},
      {"gravity 12.5", "Gravity set to = 12.5", true},
      {"runSpeed 9", "Run speed set to = 9", true},
      {"walkSpeed five", "Unknown command: walkSpeed five", true},
      {" walkSpeed 5", "Unknown command: walkSpeed 5", true},   // three pieces
      {"walkSpeed  5", "Unknown command: walkSpeed  5", true},  // an empty middle piece
      {"walkSpeed nan", "Unknown command: walkSpeed nan", true},
      {"gravity inf", "Unknown command: gravity inf", true},
      {"gravity 1e99", "Unknown command: gravity 1e99", true},
      {"add 1 2", "", true},
      {"add 1 x", "Unknown command: add 1 x", true},
      {"sum 1 2", "Unknown command: sum 1 2", true},
      {"Close", "Unknown command: Close", true},
      {"", "] ", true},
      {"endWave", "Wave ended", true},
      {"killAll", "All enemies killed", true},
      {"fullscreen", "", true},
      {"  close  ", "", false},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    console->Run("clear");
    world->Frame(kFrame);
    console->Run(c.typed);
    EXPECT_EQ(console->LastLine(), c.line);
    EXPECT_LE(console->LogLineCount(), 1);
    EXPECT_EQ(console->IsShown(), c.shownAfter);
    EXPECT_EQ(console->InputText(), "");
  }
}

TEST_F(ConsoleTest, ValueCommandsChangeThePlayer) {
  PlayerController& player = *PlayerController::instance;
  console->Run("walkSpeed 4.5");
  console->Run("jumpSpeed 3");
  console->Run("gravity 20");
  console->Run("sensitivity 0.75");
  EXPECT_FLOAT_EQ(player.movementSpeed, 4.5f);
  EXPECT_FLOAT_EQ(player.jumpSpeed, 3);
  EXPECT_FLOAT_EQ(player.gravity, 20);
  EXPECT_FLOAT_EQ(player.mouseSensitivity, 0.75f);
}

// The console's sensitivity is the settings screen's: stored, on the slider, with its label.
TEST_F(ConsoleTest, TheSensitivityCommandWritesAsTheSettingsScreenDoes) {
  console->Run("sensitivity 2.5");
  EXPECT_FLOAT_EQ(Stored().GetFloat(setting::kSensitivity.key), 2.5f);
  EXPECT_FLOAT_EQ(ui->sensitivitySlider->value, 2.5f);
  EXPECT_EQ(ui->sensitivityValueText->text, "2.50");
  Launch();  // and the next launch reads it back
  EXPECT_FLOAT_EQ(PlayerController::instance->mouseSensitivity, 2.5f);
}

TEST_F(ConsoleTest, SuggestionsFollowTypingAndTheHighlightWraps) {
  console->suggestions = {"clear", "close", "quit"};
  Type("cl");
  EXPECT_EQ(console->ShownSuggestionCount(), 2);
  EXPECT_EQ(console->SelectedSuggestionText(), "clear");
  EXPECT_TRUE(Shown("/UI/Console/Window/Suggestions/S0/Marker"));
  Tap(Key::Down);  // the focused field passes the arrows on
  EXPECT_EQ(console->SelectedSuggestionText(), "close");
  EXPECT_FALSE(Shown("/UI/Console/Window/Suggestions/S0/Marker"));
  Tap(Key::Down);
  EXPECT_EQ(console->SelectedSuggestionText(), "clear");
  Tap(Key::Up);
  EXPECT_EQ(console->SelectedSuggestionText(), "close");
  // Upper case typed, lower case offered; the exact match is never offered.
  Type("CLE");
  EXPECT_EQ(console->ShownSuggestionCount(), 1);
  Type("clear");
  EXPECT_EQ(console->ShownSuggestionCount(), 0);
  EXPECT_FALSE(Shown("/UI/Console/Window/Suggestions/S0"));
  EXPECT_EQ(console->SelectedSuggestionIndex(), -1);
  // More matches than slots: the slots fill in list order.
  console->suggestions = {"a1", "a2", "a3", "a4", "a5", "a6"};
  Type("a");
  EXPECT_EQ(console->ShownSuggestionCount(), 4);
}

TEST_F(ConsoleTest, ReturnOnAHighlightedSuggestionRunsItUnlessItTakesAValue) {
  console->suggestions = {"killAll", "walkSpeed 10"};
  Type("kill");
  Tap(Key::Return);
  EXPECT_EQ(console->LastLine(), "All enemies killed");
  Type("walk");
  Tap(Key::Return);  // has a space: only copied into the input
  EXPECT_EQ(console->InputText(), "walkSpeed 10");
  EXPECT_EQ(console->LastLine(), "All enemies killed");
  Tap(Key::Return);
  EXPECT_EQ(console->LastLine(), "Walk speed set to = 10");
}

TEST_F(ConsoleTest, UpAndDownWithoutSuggestionsStepThroughEarlierCommands) {
  console->suggestions = {};
  console->Run("endWave");
  console->Run("killAll");
  console->Run("killAll");  // a repeat is kept once
  Tap(Key::Up);
  EXPECT_EQ(console->InputText(), "killAll");
  Tap(Key::Up);
  EXPECT_EQ(console->InputText(), "endWave");
  Tap(Key::Up);  // the oldest stays
  EXPECT_EQ(console->InputText(), "endWave");
  Tap(Key::Down);
  EXPECT_EQ(console->InputText(), "killAll");
  Tap(Key::Down);
  EXPECT_EQ(console->InputText(), "");
  Tap(Key::Up);
  Tap(Key::Return);
  EXPECT_EQ(console->LastLine(), "All enemies killed");
}

TEST_F(ConsoleTest, TheLogHoldsSeventyOneLinesThenStartsAgain) {
  console->Run("clear");
  for (int i = 0; i < 71; ++i)
    console->Run("endWave");
  EXPECT_EQ(console->LogLineCount(), 71);
  console->Run("killAll");
  EXPECT_EQ(console->LogLineCount(), 1);
  EXPECT_EQ(console->LastLine(), "All enemies killed");
  Run(0.1f);
  EXPECT_EQ(world->Find("/UI/Console/Window/Log/Content")->ChildCount(), 1);
}

TEST_F(ConsoleTest, MirrorsTheGameLogWithItsColourTags) {
  world->log.Warning("<color=green>Game over!</color>");
  EXPECT_EQ(console->LastLine(), "<color=green>Game over!</color>");
  console->Run("nope");  // the console's own answers do not go to the game log
  EXPECT_EQ(world->log.History().back().message, "<color=green>Game over!</color>");
}

TEST_F(ConsoleTest, DraggingStopsAtTheBounds) {
  auto* bar = world->Find("/UI/Console/Window/TitleBar")->GetComponent<ConsoleUIButtonHelper>();
  auto* window = world->Find("/UI/Console/Window")->GetComponent<RectTransform>();
  bar->DragWindow({100000, 100000});
  EXPECT_EQ(window->anchoredPosition.x, 700);
  EXPECT_EQ(window->anchoredPosition.y, 45);
  bar->DragWindow({-100000, -100000});
  EXPECT_EQ(window->anchoredPosition.x, -700);
  EXPECT_EQ(window->anchoredPosition.y, -700);
}

TEST_F(ConsoleTest, BackquoteAndEscapeCloseItAndBackquoteOpensIt) {
  ASSERT_TRUE(console->IsShown());
  EXPECT_TRUE(console->inputField->IsFocused());
  EXPECT_FALSE(world->input.CursorLocked());
  // Down with its character typed into the focused field, the backquote closes the console and
  // leaves no trace.
  PressTyping(Key::BackQuote, "`");
  EXPECT_FALSE(console->IsShown());
  EXPECT_EQ(console->InputText(), "");
  // Opened over the main menu: the cursor stays free to press its buttons.
  EXPECT_FALSE(world->input.CursorLocked());
  EXPECT_TRUE(world->input.CursorVisible());
  world->Find("/UI/MainMenu")->SetActive(false);
  ui->ResumeGame();
  Tap(Key::BackQuote);
  EXPECT_FALSE(world->input.CursorLocked());
  console->Run("close");
  EXPECT_TRUE(world->input.CursorLocked());  // back in play
  Tap(Key::BackQuote);
  EXPECT_TRUE(console->IsShown());
  Tap(Key::Escape);
  EXPECT_FALSE(console->IsShown());
  EXPECT_FALSE(Shown("/UI/PauseMenu"));  // the field kept Escape from the screens
}

// The field has the keyboard while the console is open: the console's key still closes it,
// whichever it is, and the title names it in the player's language.
TEST_F(ConsoleTest, ItsKeyClosesItWhateverItIsBoundToAndTheTitleNamesIt) {
  struct KeyCase {
    Key key;
    const char* typed;  // what the key types
    bool english;
    const char* title;
  };
  const KeyCase cases[] = {
      {Key::BackQuote, "`", true, "Console  (` to close)"},
      {Key::BackQuote, "`", false, "控制台（按 ` 关闭）"},
      {Key::F2, "", true, "Console  (F2 to close)"},
      {Key::F2, "", false, "控制台（按 F2 关闭）"},
      {Key::K, "k", true, "Console  (K to close)"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(KeyName(c.key)) + (c.english ? " in English" : " in Chinese"));
    console->Run("close");
    world->input.bindings.SetKeys(InputAction::Console, KeyBinding::OfKey(c.key));
    Localization::instance->SetEnglish(c.english);
    Tap(c.key);
    ASSERT_TRUE(console->IsShown());
    EXPECT_TRUE(console->inputField->IsFocused());
    EXPECT_EQ(console->TitleText(), c.title);
    Type("grav");
    PressTyping(c.key, c.typed);
    EXPECT_FALSE(console->IsShown());
    EXPECT_EQ(console->InputText(), "");
    Tap(c.key);  // opens again with an empty field
    EXPECT_TRUE(console->IsShown());
    EXPECT_EQ(console->InputText(), "");
  }
  // Switched while it is open, the title follows the language.
  Localization::instance->SetEnglish(false);
  EXPECT_EQ(console->TitleText(), "控制台（按 K 关闭）");
  // Rebound away from it, the backquote is typed like any other character.
  PressTyping(Key::BackQuote, "`");
  EXPECT_TRUE(console->IsShown());
  EXPECT_EQ(console->InputText(), "`");
}

TEST_F(ConsoleTest, ASecondConsoleRemovesItself) {
  GameObject* extra = world->CreateObject("Extra");
  extra->AddComponent<Console>();
  world->Frame(kFrame);
  EXPECT_EQ(Console::instance.Get(), console);
  EXPECT_EQ(world->Find("/Extra"), nullptr);
}

}  // namespace
}  // namespace diner::test
