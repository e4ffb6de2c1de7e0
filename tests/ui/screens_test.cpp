// The screens' flow in the menu room: Escape in every state, the continue button, the day
// screen and what starts the day, the cookbook's first press, the credits and the way back
// to the menu, and the stored settings across a restart.
#include <functional>

#include "audio/audio_controller.h"
#include "customers/customers_controller.h"
#include "game/game_manager.h"
#include "game/reaction_controller.h"
#include "game/settings_table.h"
#include "platform/app/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "player/player_controller.h"
#include "tests/ui/screens_fixture.h"
#include "ui/controls_screen.h"
#include "ui/resolution_bar.h"
#include "ui/settings_bar.h"

namespace diner::test {
namespace {

// From the start of a day screen to its end: fades, waits, typing and the 3 s after.
constexpr float kDayScreenSeconds = 10.5f;

int Raised(const char* id) {
  const ReactionController* reactions = ReactionController::instance.Get();
  return reactions ? reactions->RaisedCount(id) : -1;
}

// Play as the day screen leaves it, without waiting for one.
void ToPlay(UIController& ui, World& world) {
  world.Find("/UI/MainMenu")->SetActive(false);
  ui.ResumeGame();
}

struct EscapeCase {
  const char* name;
  std::function<void(UIController&, World&)> setup;
  bool pause, settings, mainMenu, cookBook, blocked;
};

TEST_F(ScreensTest, EscapeActsByTheScreenShown) {
  const EscapeCase cases[] = {
      {"play pauses", ToPlay, true, false, false, false, true},
      {"pause resumes",
       [](UIController& ui, World& w) {
         ToPlay(ui, w);
         ui.PauseGame();
       },
       false, false, false, false, false},
      {"settings from the pause menu return to it",
       [](UIController& ui, World& w) {
         ToPlay(ui, w);
         ui.PauseGame();
         ui.OpenSettings(true);
       },
       true, false, false, false, true},
      {"settings from the main menu return to it",
       [](UIController& ui, World&) { ui.OpenSettings(false); }, false, false, true, false, true},
      {"the main menu alone does nothing", [](UIController&, World&) {}, false, false, true, false,
       true},
      // One Escape for the open resolution list, the next for the screen under it.
      {"an open list closes alone",
       [](UIController& ui, World& w) {
         ui.OpenSettings(false);
         w.Frame(kFrame);  // the row starts, and builds its list
         w.Find("/UI/Settings/View/Rows/ResolutionRow/Choice")->GetComponent<Dropdown>()->Open();
       },
       false, true, false, false, true},
      {"the cookbook closes at once",
       [](UIController& ui, World& w) {
         ToPlay(ui, w);
         ui.OpenCookBook();
       },
       false, false, false, false, false},
      // The menu stays up under the fade to black.
      {"ignored during a day screen", [](UIController& ui, World&) { ui.StartTheGame(); }, false,
       false, true, false, true},
      {"ignored after going back to the menu",
       [](UIController& ui, World& w) {
         ToPlay(ui, w);
         ui.BackToMainMenu();
       },
       false, false, false, false, true},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Launch();
    c.setup(*ui, *world);
    Tap(Key::Escape);
    for (const Dropdown* list : world->Find("/UI")->GetComponentsInChildren<Dropdown>())
      EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(Shown("/UI/PauseMenu"), c.pause);
    EXPECT_EQ(Shown("/UI/Settings"), c.settings);
    EXPECT_EQ(Shown("/UI/MainMenu"), c.mainMenu);
    EXPECT_EQ(Shown("/UI/CookBook"), c.cookBook);
    EXPECT_EQ(PlayerController::blockGlobal, c.blocked);
  }
}

TEST_F(ScreensTest, PauseFreesTheCursorAndResumeTakesItBack) {
  ToPlay(*ui, *world);
  EXPECT_TRUE(world->input.CursorLocked());
  Tap(Key::Escape);
  EXPECT_FALSE(world->input.CursorLocked());
  EXPECT_TRUE(world->input.CursorVisible());
  EXPECT_FALSE(Shown("/UI/Crosshair"));
  Tap(Key::Escape);
  EXPECT_TRUE(world->input.CursorLocked());
  EXPECT_FALSE(world->input.CursorVisible());
  EXPECT_TRUE(Shown("/UI/Crosshair"));
}

struct ContinueCase {
  const char* name;
  std::function<void(Settings&)> stored;
  bool shown;
  int day;            // GameManager's day after ContinueGame
  const char* title;  // the day screen's text once typed
};

TEST_F(ScreensTest, TheContinueButtonShowsOnceADayIsStored) {
  const ContinueCase cases[] = {
      {"first launch", [](Settings&) {}, false, 0, "第1夜"},
      {"day 0 stored", [](Settings& s) { s.SetInt("currentDay", 0); }, true, 0, "第1夜"},
      {"the clock of day 1 was pressed", [](Settings& s) { s.SetInt("currentDay", 2); }, true, 2,
       "第3夜"},
      {"a negative day reads as day 0", [](Settings& s) { s.SetInt("currentDay", -4); }, true, 0,
       "第1夜"},
  };
  for (const ContinueCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stored().DeleteAll();
    c.stored(Stored());
    Launch();
    EXPECT_EQ(Shown("/UI/MainMenu/Buttons/Continue"), c.shown);
    GameManager::instance->currentCustomer = 3;
    ui->ContinueGame();
    EXPECT_EQ(GameManager::instance->currentDay, c.day);
    EXPECT_EQ(GameManager::instance->currentCustomer, 0);
    Run(2);
    EXPECT_EQ(ui->FadeText(), c.title);
  }
}

TEST_F(ScreensTest, NewGameStoresDayZeroSoTheNextLaunchCanContinue) {
  EXPECT_FALSE(Shown("/UI/MainMenu/Buttons/Continue"));
  ui->StartTheGame();
  EXPECT_TRUE(Stored().HasKey("currentDay"));
  Launch();
  EXPECT_TRUE(Shown("/UI/MainMenu/Buttons/Continue"));
}

// A button under the pointer, or with the pad's focus, is drawn clearly brighter than the
// others: the tint multiplies its plate, and a warm tint on a dark plate only darkened it.
TEST_F(ScreensTest, EveryButtonLightsUpUnderThePointer) {
  Launch("diner");
  ui->OpenSettings(false);
  Run(0.1f);
  world->Find("/UI/Controls")->GetComponent<ControlsScreen>()->Open();  // its rows are made
  Run(0.1f);
  const auto brightness = [](Color c) { return (c.r + c.g + c.b) / 3; };
  int buttons = 0;
  for (const Button* button : world->Find("/UI")->GetComponentsInChildren<Button>(true)) {
    const Image* plate = button->Owner().GetComponent<Image>();
    if (!plate) continue;
    SCOPED_TRACE(button->Owner().Path());
    ++buttons;
    EXPECT_GT(brightness(plate->color * button->highlightedColor),
              brightness(plate->color * button->normalColor) + 0.08f);
    EXPECT_LE(brightness(plate->color * button->disabledColor),
              brightness(plate->color * button->normalColor));
  }
  EXPECT_GT(buttons, 20);
}

TEST_F(ScreensTest, TheLinkButtonsOpenOurTwoPages) {
  ui->OpenX();
  ui->OpenStorePage();
  const std::vector<std::string> expected = {"https://example.org/zorvik",
                                             "https://example.org/zorvik/games"};
  EXPECT_EQ(Application::Of(*world)->OpenedUrls(), expected);
}

TEST_F(ScreensTest, DayZeroRingsThePhoneAndLaterDaysSpawnTheFirstCustomer) {
  // The main menu faded the game's sound down to its level.
  EXPECT_NEAR(AudioController::instance->GetMasterLevel(), -10, 0.01f);
  ui->StartTheGame();
  Run(0.5f);
  EXPECT_NEAR(AudioController::instance->GetMasterLevel(), UIController::kSilenceDb, 0.01f);
  EXPECT_TRUE(ui->DayScreenRunning());
  Run(kDayScreenSeconds);
  EXPECT_FALSE(ui->DayScreenRunning());
  EXPECT_EQ(Raised("TurnOffMusic"), 1);
  EXPECT_EQ(Raised("PhoneCallStart"), 1);
  EXPECT_FALSE(PlayerController::blockGlobal);
  EXPECT_EQ(ui->FadeAlpha(), 0);
  EXPECT_NEAR(AudioController::instance->GetMasterLevel(), 0, 0.01f);

  // Day 1, with a customer flow that has no days authored: its SpawnCustomer ends the game.
  Launch();
  world->CreateObject("Customers")->AddComponent<CustomersController>();
  GameManager::instance->currentDay = 1;
  ui->NextDayScreen(false);
  Run(kDayScreenSeconds);
  EXPECT_EQ(Raised("PhoneCallStart"), 0);
  EXPECT_EQ(Raised("EndGame"), 1);
}

TEST_F(ScreensTest, TheDayScreenTypesTheTitleAndErasesIt) {
  ui->NextDayScreen(true);
  EXPECT_EQ(ui->FadeAlpha(), 1);  // skipping the fade-in: black at once
  EXPECT_FALSE(Shown("/UI/MainMenu"));
  Run(1.5f);
  EXPECT_EQ(ui->FadeText(), "第1夜");
  Run(3);
  EXPECT_EQ(ui->FadeText(), "");
  EXPECT_TRUE(ui->DayScreenRunning());
}

TEST_F(ScreensTest, TheFirstPressAfterOpeningTheCookbookOnlyArmsIt) {
  ToPlay(*ui, *world);
  ui->OpenCookBook();
  EXPECT_TRUE(PlayerController::blockGlobal);
  EXPECT_FALSE(Shown("/UI/Crosshair"));
  Click();
  EXPECT_TRUE(Shown("/UI/CookBook"));
  EXPECT_FALSE(ui->CookBookJustOpened());
  Click();
  EXPECT_FALSE(Shown("/UI/CookBook"));
  EXPECT_FALSE(PlayerController::blockGlobal);
  EXPECT_TRUE(Shown("/UI/Crosshair"));
  // Closing a closed cookbook changes nothing.
  ui->PauseGame();
  ui->CloseCookBook();
  EXPECT_TRUE(PlayerController::blockGlobal);
}

TEST_F(ScreensTest, TheCreditsAndTheMainMenuButtonReloadTheScene) {
  ToPlay(*ui, *world);
  ui->EndCredit();
  EXPECT_EQ(ui->FadeAlpha(), 1);
  EXPECT_TRUE(PlayerController::blockGlobal);
  Run(9);
  EXPECT_EQ(ui->FadeText(), "Game made by: Zorvik");
  // The old scene's controller reads as gone; its address alone may be reused by the new one.
  Ref<UIController> before = ui;
  Run(36);
  ASSERT_NE(UIController::instance.Get(), nullptr);
  EXPECT_FALSE(before);  // a new scene
  ui = UIController::instance.Get();
  Run(1);
  EXPECT_TRUE(Shown("/UI/MainMenu"));

  ToPlay(*ui, *world);
  ui->BackToMainMenu();
  EXPECT_TRUE(ui->ReturningToMenu());
  before = ui;
  Run(1);
  EXPECT_FALSE(before);
  EXPECT_NE(UIController::instance.Get(), nullptr);
}

TEST_F(ScreensTest, VolumeAndSensitivityAreAppliedAndShown) {
  ui->SetVolume(0);
  EXPECT_EQ(ui->VolumeDb(), UIController::kSilenceDb);  // not minus infinity
  ui->SetVolume(0.5f);
  EXPECT_NEAR(ui->VolumeDb(), -6.02f, 0.01f);
  ui->SetVolume(1e-9f);
  EXPECT_EQ(ui->VolumeDb(), UIController::kSilenceDb);
  EXPECT_EQ(world->Find("/UI/Settings/View/Rows/SensitivityRow/Value")->GetComponent<Label>()->text,
            "1.40");
  ui->SetSensitivity(2.345f);
  EXPECT_EQ(world->Find("/UI/Settings/View/Rows/SensitivityRow/Value")->GetComponent<Label>()->text,
            "2.35");
  EXPECT_FLOAT_EQ(PlayerController::instance->mouseSensitivity, 2.345f);
}

TEST_F(ScreensTest, StoredSettingsComeBackAfterARestart) {
  ui->OpenSettings(false);
  Run(0.1f);
  world->Find("/UI/Settings/View/Rows/VolumeRow/Slider")->GetComponent<Slider>()->SetValue(0.25f);
  world->Find("/UI/Settings/View/Rows/SensitivityRow/Slider")
      ->GetComponent<Slider>()
      ->SetValue(2.5f);
  world->Find("/UI/Settings/View/Rows/FullScreenRow")->GetComponent<SettingsBar>()->ClickNext();
  EXPECT_TRUE(world->screen.FullScreen());

  Launch();
  EXPECT_FLOAT_EQ(
      world->Find("/UI/Settings/View/Rows/VolumeRow/Slider")->GetComponent<Slider>()->value, 0.25f);
  EXPECT_NEAR(ui->VolumeDb(), -12.04f, 0.01f);
  EXPECT_FLOAT_EQ(PlayerController::instance->mouseSensitivity, 2.5f);
  EXPECT_EQ(world->Find("/UI/Settings/View/Rows/SensitivityRow/Value")->GetComponent<Label>()->text,
            "2.50");
  EXPECT_TRUE(world->screen.FullScreen());
  ui->OpenSettings(false);
  Run(0.1f);
  EXPECT_EQ(world->Find("/UI/Settings/View/Rows/FullScreenRow")
                ->GetComponent<SettingsBar>()
                ->currentSettingsGroupID,
            1);
}

struct BadStoredCase {
  const char* name;
  std::function<void(Settings&)> write;
  const char* key;
};

TEST_F(ScreensTest, ABadStoredValueFallsBackToItsDefaultWithOneWarning) {
  const BadStoredCase cases[] = {
      {"volume above the slider", [](Settings& s) { s.SetFloat("volumePref", 7); }, "volumePref"},
      {"negative volume", [](Settings& s) { s.SetFloat("volumePref", -1); }, "volumePref"},
      {"sensitivity far out", [](Settings& s) { s.SetFloat("sensitivityValue", 900); },
       "sensitivityValue"},
      {"resolution index past the list", [](Settings& s) { s.SetInt("resolutionIndex", 40); },
       "resolutionIndex"},
      {"resolution index as a float", [](Settings& s) { s.SetFloat("resolutionIndex", 0.5f); },
       "resolutionIndex"},
      {"full screen neither 0 nor 1", [](Settings& s) { s.SetInt("fullScreen", 3); }, "fullScreen"},
  };
  for (const BadStoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stored().DeleteAll();
    c.write(Stored());
    Launch();
    EXPECT_EQ(WarningsSince(0, c.key), 1);
    EXPECT_EQ(ui->VolumeDb(), 0);
    EXPECT_FLOAT_EQ(PlayerController::instance->mouseSensitivity,
                    setting::kSensitivity.defaultValue);
    EXPECT_FALSE(world->screen.FullScreen());
  }
}

// The clock's press, as the clock prop makes it: the next day stored, then its day screen.
void PressTheClock(UIController& ui, Settings& stored) {
  GameManager& game = *GameManager::instance;
  game.currentDay += 1;
  game.currentCustomer = 0;
  stored.SetInt("currentDay", game.currentDay);
  ui.NextDayScreen(false);
}

TEST_F(ScreensTest, ADayStoredByTheClockIsContinuedAfterARestart) {
  ui->StartTheGame();
  Run(kDayScreenSeconds);
  PressTheClock(*ui, Stored());
  Run(2);
  EXPECT_EQ(ui->FadeText(), "第2夜");
  // Quitting during the day screen: the new day is already stored.
  Launch();
  ASSERT_TRUE(Shown("/UI/MainMenu/Buttons/Continue"));
  ui->ContinueGame();
  Run(2);
  EXPECT_EQ(GameManager::instance->currentDay, 1);
  EXPECT_EQ(ui->FadeText(), "第2夜");
}

}  // namespace
}  // namespace diner::test
