/*
 * Drives the menus, the black fade screen and the overlay shown during play. Start subscribes to
 * the player and the dialogs, restores the stored settings and opens the main menu; from there the
 * operations start routines that cover the screen, fade picture and sound, and change the scene
 * while it is black. PlayerController::blockGlobal is the shared flag that holds the player: menus
 * set it, and resuming, closing the cook book or the end of the day title clears it. Other
 * controllers are reached through instance references tested for null, so a step is skipped where
 * its controller is missing.
 */
#include "ui/ui_controller.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_controller.h"
#include "customers/customers_controller.h"
#include "game/game_manager.h"
#include "game/input_actions.h"
#include "game/reaction_controller.h"
#include "platform/app/application.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/slider.h"
#include "player/player_controller.h"
#include "story/dialog_controller.h"
#include "ui/console.h"
#include "ui/controls_screen.h"
#include "ui/localization.h"
#include "ui/setting_apply.h"
#include "ui/stored_bindings.h"
#include "ui/stored_screen_mode.h"
#include "ui/stored_value.h"
#include "ui/studio_links.h"

namespace diner {

// The names are plain strings, so renaming a member in C++ does not rename it for whoever looks it
// up here.
DINER_REGISTER(UIController) {
  type.Base<Component>()
      .Field("mobile", &UIController::mobile)
      .Field("fadeScreen", &UIController::fadeScreen)
      .Field("fadeScreenTextNormal", &UIController::fadeScreenTextNormal)
      .Field("mainMenuScreen", &UIController::mainMenuScreen)
      .Field("settingsScreen", &UIController::settingsScreen)
      .Field("pauseMenu", &UIController::pauseMenu)
      .Field("cookBook", &UIController::cookBook)
      .Field("controlsScreen", &UIController::controlsScreen)
      .Field("continueBtn", &UIController::continueBtn)
      .Field("menuSoundLevel", &UIController::menuSoundLevel)
      .Field("musicSlider", &UIController::musicSlider)
      .Field("sensitivitySlider", &UIController::sensitivitySlider)
      .Field("sensitivityValueText", &UIController::sensitivityValueText)
      .Field("interactableInfoText", &UIController::interactableInfoText)
      .Field("crosshairFill", &UIController::crosshairFill)
      .Field("crosshair", &UIController::crosshair)
      .Field("buttonsHint", &UIController::buttonsHint)
      .Field("useButton", &UIController::useButton)
      .State("dayScreenRunning", &UIController::DayScreenRunning)
      .State("returningToMenu", &UIController::ReturningToMenu)
      .State("cookBookJustOpened", &UIController::CookBookJustOpened)
      .State("cameFromPauseMenu", &UIController::CameFromPauseMenu)
      .State("fadeAlpha", &UIController::FadeAlpha)
      .State("fadeText", &UIController::FadeText)
      .State("volumeDb", &UIController::VolumeDb)
      .State("fullScreen", &UIController::FullScreen)
      .Operation("StartTheGame", &UIController::StartTheGame)
      .Operation("ContinueGame", &UIController::ContinueGame)
      .Operation("NextDayScreen", &UIController::NextDayScreen)
      .Operation("EndCredit", &UIController::EndCredit)
      .Operation("BackToMainMenu", &UIController::BackToMainMenu)
      .Operation("QuitGame", &UIController::QuitGame)
      .Operation("PauseGame", &UIController::PauseGame)
      .Operation("ResumeGame", &UIController::ResumeGame)
      .Operation("SetCameFromPauseMenu", &UIController::SetCameFromPauseMenu)
      .Operation("OpenSettings", &UIController::OpenSettings)
      .Operation("CloseSettings", &UIController::CloseSettings)
      .Operation("OpenCookBook", &UIController::OpenCookBook)
      .Operation("CloseCookBook", &UIController::CloseCookBook)
      .Operation("SetVolume", &UIController::SetVolume)
      .Operation("SetSensitivity", &UIController::SetSensitivity)
      .Operation("SetTextSpeed", &UIController::SetTextSpeed)
      .Operation("SetFullScreen", &UIController::SetFullScreen)
      .Operation("OpenX", &UIController::OpenX)
      .Operation("OpenStorePage", &UIController::OpenStorePage)
      .Operation("SetInteractableInfoText", &UIController::SetInteractableInfoText)
      .Operation("SetInteractableInfoTextActive", &UIController::SetInteractableInfoTextActive)
      .Operation("ForceDisableInteractText", &UIController::ForceDisableInteractText)
      .Operation("SetCrosshair", &UIController::SetCrosshair)
      .Operation("SetCrosshairFill", &UIController::SetCrosshairFill);
}

namespace {

constexpr const char* kCreditLine = "Game made by: Zorvik";
constexpr const char* kThanks =
    "Thanks for playing! \n If you want to see more games \nfollow Zorvik on the studio's page "
    "and in its game store, linked from the main menu.";
constexpr const char* kAcknowledgements =
    "Everything in this diner was made by us:\n"
    "the room and the kitchen, built from our own shapes;\n"
    "the people who walk in, shaped and dressed by us;\n"
    "every sound, synthesized with our own diner sound tools.";
// Shown in the black after the gift, so the wait before the credits reads as part of the end.
constexpr const char* kGiftLine = "Inside the box, a key and a note: \"The diner is yours now.\"";

// An empty reference is skipped, which lets a scene author only some of the screens.
void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Asks for the state in the hierarchy, so a screen under a hidden parent does not count as open.
bool Shown(const Ref<GameObject>& object) {
  return object && object->ActiveInHierarchy();
}

// Appends the code point of `text` at `pos` to `shown` and moves `pos` past it.
void AppendNextCodePoint(std::string& shown, const std::string& text, size_t& pos) {
  // The bytes NextCodePoint stepped over are copied together, so a letter of several bytes is
  // never shown in part: "第" is three bytes in UTF-8 and arrives in one step.
  const size_t start = pos;
  NextCodePoint(text, pos);
  shown.append(text, start, pos - start);
}

// The number of steps needed to erase a text letter by letter. In UTF-8 "第1夜" is 7 bytes long but
// counts as 3.
size_t CodePointCount(const std::string& text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); ++count)
    NextCodePoint(text, pos);
  return count;
}

}  // namespace

//---- Start and frame -----------------------------------------------------------------------------

void UIController::Start() {
  ListenToThePlay();
  UpdateContinueButton();
  RestoreStoredSettings();
  ApplyStoredScreenMode(GetWorld());
  // The hover name is put on its label by code, so it follows a language switch from here.
  if (Localization* localization = Localization::instance.Get()) {
    // The player is looked up when the language changes, not captured now, so the handler copes
    // with there being none at that time.
    localization->languageChanged.Subscribe(*this, [] {
      if (PlayerController* player = PlayerController::instance.Get()) player->UpdateHoverName();
    });
  }
  // A test room that authors only the overlay plays at once.
  if (mainMenuScreen) StartRoutine(OpenMainMenu());
}

void UIController::RestoreStoredSettings() {
  World& world = GetWorld();
  Settings* settings = StoredSettings();
  // Each stored value is read back by its row, handed to the operation that applies it as its
  // control would take it, and shown on the row; the rows read back elsewhere name who does.
  for (const SettingRow* row : SettingsTable()) {
    // A row with an empty appliedBy has no operation to hand the value to.
    if (row->appliedBy[0] == '\0' || row->restoredBy[0] != '\0') continue;
    float value = ReadSetting(settings, world.log, *row);
    std::string refused;
    // A value that is turned down is neither applied nor shown, so the scene keeps what it had.
    if (!TakeSettingValue(*row, value, refused)) continue;
    ApplySetting(world, *row, value);
    ShowSetting(world, *row, value);
  }
  LoadStoredBindings(settings, world.log, world.input.bindings);
}

void UIController::UpdateContinueButton() {
  const Settings* settings = StoredSettings();
  // Only the key's presence counts, not its value: a stored day of 0 still offers Continue.
  SetActive(continueBtn, settings && settings->HasKey(kDayKey));
}

void UIController::Update() {
  const Input& input = GetWorld().input;
  // The first press seen after OpenCookBook only clears the flag, so a press that opened the book
  // does not also close it; the next one does. With no book shown, CloseCookBook returns without
  // touching anything.
  if (input.GetActionDown(InputAction::Press)) {
    if (cookBookJustOpened)
      cookBookJustOpened = false;
    else
      CloseCookBook();
  }
  // B goes back in the menus (in play it crouches, and the menus block the player).
  const bool back = input.GetActionDown(InputAction::Pause) ||
                    (PlayerController::blockGlobal && input.GetPadButtonDown(PadButton::B));
  // The blockGlobal flag alone would not keep a pause out of the day title: ShowDayScreen clears
  // it before its last fade and wait, so the routine itself is asked whether it is still running.
  if (back && !returningToMenu_ && !dayScreenRoutine.IsRunning()) HandleEscape();
}

// Acts on the first match and on nothing else, so one press goes back one step. The controls
// screen and the console only report that they handle back themselves, and the press is then left
// to them.
void UIController::HandleEscape() {
  // An open list is closed alone: the screen under it stays.
  for (Dropdown* dropdown : Owner().GetComponentsInChildren<Dropdown>())
    if (dropdown->IsOpen()) return dropdown->Close();
  if (const ControlsScreen* controls = controlsScreen.Get(); controls && controls->HandlesBack())
    return;
  if (const Console* console = Console::instance.Get(); console && console->HandlesBack()) return;
  // Pausing needs blockGlobal to be clear, meaning that play is running. Once a screen holds the
  // player, the later branches choose which one to leave; the main menu alone matches none of
  // them, so back does nothing there.
  if (Shown(cookBook)) {
    CloseCookBook();
  } else if (pauseMenu && !PlayerController::blockGlobal && !Shown(pauseMenu)) {
    PauseGame();  // a room without a pause menu (the test rooms) would be left blocked
  } else if (Shown(settingsScreen)) {
    CloseSettings();
  } else if (Shown(pauseMenu)) {
    ResumeGame();
  }
}

//---- Flow ----------------------------------------------------------------------------------------

void UIController::StartTheGame() {
  SetActive(mobile, true);
  // Writing 0 instead of deleting the key makes Continue available from the first night on.
  if (Settings* settings = StoredSettings()) settings->SetInt(kDayKey, 0);
  if (GameManager* game = GameManager::instance.Get()) {
    game->currentDay = 0;
    game->currentCustomer = 0;
  }
  NextDayScreen(false);
}

void UIController::ContinueGame() {
  SetActive(mobile, true);
  const Settings* settings = StoredSettings();
  // A missing store, a missing key and a negative number all give day 0. Only the day is read
  // back, so a continued night starts over from customer 0.
  const int day = settings ? std::max(0, settings->GetInt(kDayKey, 0)) : 0;
  if (GameManager* game = GameManager::instance.Get()) {
    game->currentDay = day;
    game->currentCustomer = 0;
  }
  NextDayScreen(false);
}

void UIController::NextDayScreen(bool skipFadeIn) {
  const GameManager* game = GameManager::instance.Get();
  const int day = game ? game->currentDay : 0;
  // The title's wording puts the number where the language reads it ("第{0}夜", "Night {0}").
  std::string title = Localization::Text(kNightTitle);
  // Days count from 0 and titles from 1: day 2 turns "Night {0}" into "Night 3". A wording without
  // {0} is shown as it stands.
  if (const size_t at = title.find("{0}"); at != std::string::npos)
    title.replace(at, 3, std::to_string(day + 1));
  // The routine takes the title by value, so the text lives on through its waits after this call
  // has returned. The handle is kept for Update, which ignores back while the routine runs.
  dayScreenRoutine = StartRoutine(ShowDayScreen(std::move(title), skipFadeIn));
}

// The screen is made black here as well as at the start of PlayCredits, so it does not depend on
// when the routine takes its first step.
void UIController::EndCredit() {
  SetCrosshair(false);
  PlayerController::blockGlobal = true;
  CoverScreen();
  SetFade(1);
  StartRoutine(PlayCredits());
}

void UIController::BackToMainMenu() {
  // Set before the routine starts, so Update ignores back from now until the scene is reloaded.
  returningToMenu_ = true;
  backToMenuRoutine = StartRoutine(ReturnToMainMenu());
}

void UIController::QuitGame() {
  if (Application* app = Application::Of(GetWorld()))
    app->Quit();
  else
    GetWorld().RequestQuit();
}

// Play is held through blockGlobal; world time is not stopped here, so routines that are already
// running go on.
void UIController::PauseGame() {
  SetActive(mobile, false);
  PlayerController::blockGlobal = true;
  // True frees the pointer for the menu and false takes it back for play; see LockCursor.
  LockCursor(true);
  SetActive(pauseMenu, true);
  SetCrosshair(false);
}

// The mirror of PauseGame: a step added to one needs its opposite in the other.
void UIController::ResumeGame() {
  SetActive(mobile, true);
  PlayerController::blockGlobal = false;
  LockCursor(false);
  SetActive(pauseMenu, false);
  SetCrosshair(true);
}

void UIController::SetCameFromPauseMenu(bool b) {
  cameFromPauseMenu = b;
}

// The screen it came from is recorded because CloseSettings takes no argument and must bring the
// same one back. blockGlobal is left alone, since both menus already hold the player.
void UIController::OpenSettings(bool fromPauseMenu) {
  SetCameFromPauseMenu(fromPauseMenu);
  SetActive(fromPauseMenu ? pauseMenu : mainMenuScreen, false);
  SetActive(settingsScreen, true);
}

void UIController::CloseSettings() {
  SetActive(settingsScreen, false);
  SetActive(cameFromPauseMenu ? pauseMenu : mainMenuScreen, true);
}

void UIController::OpenCookBook() {
  SetActive(cookBook, true);
  PlayerController::blockGlobal = true;
  SetCrosshair(false);
  cookBookJustOpened = true;
}

void UIController::CloseCookBook() {
  // Update calls this on presses that have nothing to do with the book. Without this test a click
  // in a menu would clear blockGlobal and hand control back to the player.
  if (!Shown(cookBook)) return;
  SetActive(cookBook, false);
  PlayerController::blockGlobal = false;
  SetCrosshair(true);
}

// Turns the slider's linear value into decibels: 1 gives 0 dB, 0.5 about -6 and 0.1 gives -20,
// before the floor at kSilenceDb. The linear value is the one stored and shown.
void UIController::SetVolume(float value) {
  // log10 of 0 is minus infinity, which no mixer takes: the bottom of the slider is silence.
  volumeDb_ = value > 0 ? std::max(kSilenceDb, 20 * std::log10(value)) : kSilenceDb;
  if (AudioController* audio = AudioController::instance.Get()) audio->SetMaster(volumeDb_);
  StoreAndShow(setting::kVolume, value);
}

// Storing and showing do not depend on there being a player in the scene.
void UIController::SetSensitivity(float value) {
  if (PlayerController* player = PlayerController::instance.Get()) player->mouseSensitivity = value;
  StoreAndShow(setting::kSensitivity, value);
}

// Unlike the volume and the sensitivity, the index is neither stored nor shown here. One outside
// the table is ignored, which also guards the array access below.
void UIController::SetTextSpeed(int index) {
  if (index < 0 || index >= kTextSpeedCount) return;
  if (DialogController* dialogs = DialogController::instance.Get())
    dialogs->typingTimeScale = kTextSpeedScales[index];
}

void UIController::SetFullScreen(bool on) {
  GetWorld().screen.SetFullScreen(on);
}

bool UIController::FullScreen() const {
  return GetWorld().screen.FullScreen();
}

void UIController::StoreAndShow(const SettingRow& row, float value) {
  // Through WriteSetting this repeats what it does; called on its own (a script's call) it
  // keeps the stored value and the row in step, as the operation has always done.
  StoreSetting(GetWorld(), row, value);
  ShowSetting(GetWorld(), row, value);
}

void UIController::OpenX() {
  OpenLink("profile");
}

void UIController::OpenStorePage() {
  OpenLink("store");
}

void UIController::OpenLink(const char* name) {
  const std::string url = StudioLink(name, GetWorld().log);
  // StudioLink has already logged why there is no address, so nothing more is reported.
  if (url.empty()) return;
  if (Application* app = Application::Of(GetWorld())) app->OpenUrl(url);
}

//---- Routines ------------------------------------------------------------------------------------

Routine UIController::OpenMainMenu() {
  World& world = GetWorld();
  // No frame passes between here and the first co_await, so the move, the menu and the fully black
  // cover take effect together and the jump is not seen.
  if (PlayerController* player = PlayerController::instance.Get())
    if (const GameManager* game = GameManager::instance.Get())
      player->MoveAndRotateTo(game->mainMenuPos.Get());
  LockCursor(true);
  PlayerController::blockGlobal = true;
  SetCrosshair(false);
  CoverScreen();
  SetActive(mainMenuScreen, true);
  FadeMasterTo(menuSoundLevel, kFadeTime);
  for (float t = 0; t <= kFadeTime; t += world.time.deltaTime) {
    SetFade(1 - t / kFadeTime);
    co_await NextFrame();
  }
  // The loop can stop short of its end, so the exact value is set here: for a fade of 1 second in
  // steps of 0.3, the last pass has t = 0.9 and leaves an alpha of 0.1.
  SetFade(0);
  // Even at alpha 0 the fade screen would go on catching the clicks meant for the menu.
  SetFadeBlocking(false);
}

// Fades to black, swaps the menu for the room behind it, types and erases the title, then fades in
// and starts the night's first event. With skipFadeIn the picture turns black at once, while the
// sound still takes kFadeTime to fade.
Routine UIController::ShowDayScreen(std::string text, bool skipFadeIn) {
  World& world = GetWorld();
  PlayerController::blockGlobal = true;
  CoverScreen();
  FadeMasterTo(kSilenceDb, kFadeTime);
  if (!skipFadeIn) {
    for (float t = 0; t <= kFadeTime; t += world.time.deltaTime) {
      SetFade(t / kFadeTime);
      co_await NextFrame();
    }
  }
  RaiseReaction("TurnOffMusic");
  SetFade(1);
  // The menu, the player's place, the cursor and the crosshair all change behind the black, while
  // blockGlobal still holds the player.
  SetActive(mainMenuScreen, false);
  if (PlayerController* player = PlayerController::instance.Get())
    if (const GameManager* game = GameManager::instance.Get())
      player->MoveAndRotateTo(game->startingPos.Get());
  LockCursor(false);
  SetCrosshair(true);
  co_await Wait(1.2f);

  // The label is given the whole text so far each time: "N", "Ni", "Nig" and so on.
  // AppendNextCodePoint moves pos, so the loop has no step of its own.
  std::string shown;
  for (size_t pos = 0; pos < text.size();) {
    AppendNextCodePoint(shown, text, pos);
    SetFadeText(shown);
    LetterTick();
    co_await WaitRealtime(LetterWait());
  }
  co_await Wait(2.4f);
  // One pass for each code point typed, so `shown` is empty when the loop ends and no text is left
  // as the black clears.
  for (size_t i = CodePointCount(text); i > 0; --i) {
    LetterTick();
    PopCodePoint(shown);
    SetFadeText(shown);
    co_await WaitRealtime(LetterWait());
  }

  // The sound comes back while the screen is still black: its fade of 1.3 seconds is almost over
  // when the picture starts to clear 1.2 seconds later.
  FadeMasterTo(0, 1.3f);
  co_await Wait(1.2f);
  // The player is released as the picture starts to clear, not once it is clear; the fade screen
  // goes on blocking the pointer until the loop is done.
  PlayerController::blockGlobal = false;
  for (float t = 0; t <= kFadeTime; t += world.time.deltaTime) {
    SetFade(1 - t / kFadeTime);
    co_await NextFrame();
  }
  SetFade(0);
  SetFadeBlocking(false);
  co_await Wait(3);
  StartFirstEvent();
}

// Day 0 opens with the phone call, and later days go straight to a customer. A scene without a
// GameManager is treated as day 0.
void UIController::StartFirstEvent() {
  const GameManager* game = GameManager::instance.Get();
  if (!game || game->currentDay == 0)
    RaiseReaction("PhoneCallStart");
  else if (CustomersController* customers = CustomersController::instance.Get())
    customers->SpawnCustomer();
}

// Shows the gift line, types and erases the credit, types the thanks and swaps in the
// acknowledgements, all on a screen that stays black. The fade is not lifted at the end, because
// the reload brings up a fresh scene.
Routine UIController::PlayCredits() {
  SetCrosshair(false);
  PlayerController::blockGlobal = true;
  CoverScreen();
  SetFade(1);
  co_await Wait(1);
  SetFadeText(Localization::Text(kGiftLine));
  co_await Wait(4.5f);
  SetFadeText("");
  co_await Wait(0.5f);

  std::string shown;
  const std::string credit = Localization::Text(kCreditLine);
  for (size_t pos = 0; pos < credit.size();) {
    AppendNextCodePoint(shown, credit, pos);
    SetFadeText(shown);
    LetterTick();
    co_await WaitRealtime(LetterWait());
  }
  SetFadeText(credit);
  co_await Wait(2.4f);
  for (size_t i = CodePointCount(credit); i > 0; --i) {
    LetterTick();
    PopCodePoint(shown);
    SetFadeText(shown);
    co_await WaitRealtime(LetterWait());
  }
  co_await Wait(1);

  // The thanks are typed like the credit but not erased: the acknowledgements replace them in one
  // step.
  const std::string thanks = Localization::Text(kThanks);
  shown.clear();
  for (size_t pos = 0; pos < thanks.size();) {
    AppendNextCodePoint(shown, thanks, pos);
    SetFadeText(shown);
    LetterTick();
    co_await WaitRealtime(LetterWait());
  }
  co_await Wait(4);
  SetFadeText(Localization::Text(kAcknowledgements));
  co_await Wait(7);
  // The game is over: the menu offers a new one, not a Continue into the last night.
  if (Settings* settings = StoredSettings()) settings->DeleteKey(kDayKey);
  // The reload comes after the key is deleted, because the new scene's Start reads the key to
  // decide on the Continue button.
  if (Application* app = Application::Of(GetWorld()))
    app->ReloadActiveScene();
  else
    GetWorld().ReloadScene();
}

// Does not open the menu itself: the scene is reloaded behind the black, and the Start of the new
// one opens it. The stored day is left in place, so Continue is still offered.
Routine UIController::ReturnToMainMenu() {
  World& world = GetWorld();
  SetActive(mobile, false);
  LockCursor(true);
  PlayerController::blockGlobal = true;
  SetCrosshair(false);
  CoverScreen();
  FadeMasterTo(kSilenceDb, kFadeTime);
  for (float t = 0; t <= kFadeTime; t += world.time.deltaTime) {
    SetFade(t / kFadeTime);
    co_await NextFrame();
  }
  SetFade(1);
  if (Application* app = Application::Of(world))
    app->ReloadActiveScene();
  else
    world.ReloadScene();
}

//---- Small steps ---------------------------------------------------------------------------------

void UIController::CoverScreen() {
  // Blocks the pointer and wipes any old text but leaves the alpha alone; callers set that with
  // SetFade.
  SetFadeBlocking(true);
  SetFadeText("");
}

void UIController::SetFade(float alpha) {
  if (FadeGroup* fade = fadeScreen.Get()) fade->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

void UIController::SetFadeText(const std::string& text) {
  if (Label* label = fadeScreenTextNormal.Get()) label->SetText(text);
}

void UIController::SetFadeBlocking(bool b) {
  if (FadeGroup* fade = fadeScreen.Get()) fade->SetBlocksPointer(b);
}

float UIController::FadeAlpha() const {
  const FadeGroup* fade = fadeScreen.Get();
  return fade ? fade->alpha : 0;
}

std::string UIController::FadeText() const {
  const Label* label = fadeScreenTextNormal.Get();
  return label ? label->text : std::string();
}

// The argument runs against the name: true shows and unlocks the cursor for the menus, false hides
// and locks it for play. Without a player the same is done on the input directly.
void UIController::LockCursor(bool b) {
  if (PlayerController* player = PlayerController::instance.Get()) {
    player->LockCursor(b);
  } else {
    GetWorld().input.SetCursorVisible(b);
    GetWorld().input.SetCursorLocked(!b);
  }
}

void UIController::FadeMasterTo(float db, float seconds) {
  if (AudioController* audio = AudioController::instance.Get()) audio->FadeMasterTo(db, seconds);
}

void UIController::LetterTick() {
  if (AudioController* audio = AudioController::instance.Get()) audio->SpawnDialogLetterTick();
}

// Twice the dialogs' time per letter, so titles and credits type at half that pace: 0.05 seconds
// would become 0.1. typingTimeScale plays no part, so the text speed setting does not change them.
float UIController::LetterWait() const {
  const DialogController* dialogs = DialogController::instance.Get();
  return 2 * (dialogs ? dialogs->letterShowSpeed : kFallbackLetterShowSpeed);
}

Settings* UIController::StoredSettings() const {
  return GetWorld().GetService<Settings>();
}

//---- Overlay -------------------------------------------------------------------------------------

void UIController::ListenToThePlay() {
  // Only the player and the dialogs present at this moment are subscribed to. Each handler tests
  // instance first, so an overlay that is no longer the current one ignores the signals it still
  // receives.
  if (PlayerController* player = PlayerController::instance.Get()) {
    player->hoverLabelText.Subscribe(*this, [this](const std::string& text) {
      if (instance == this) SetInteractableInfoText(text);
    });
    player->hoverLabelShown.Subscribe(*this, [this](bool b) {
      if (instance == this) SetInteractableInfoTextActive(b);
    });
    player->hoverLabelBottom.Subscribe(*this, [this](float viewportBottom) {
      if (instance == this) PlaceInteractableInfoText(viewportBottom);
    });
    player->handHints.Subscribe(*this, [this](bool held, bool usable) {
      if (instance == this) SetButtonsHint(held, usable);
    });
  }
  if (DialogController* dialogs = DialogController::instance.Get()) {
    dialogs->crosshairShown.Subscribe(*this, [this](bool b) {
      if (instance == this) SetCrosshair(b);
    });
    // The ordinary hide does nothing when the fill is already off; `clear` switches the label off
    // and empties it regardless.
    dialogs->hoverLabelHidden.Subscribe(*this, [this](bool clear) {
      if (instance != this) return;
      SetInteractableInfoTextActive(false);
      if (clear) ForceDisableInteractText();
    });
  }
}

// Puts the hover text just under a small item. viewportBottom is the height of the item's lower
// edge as a share of the screen, with the crosshair at 0.5.
void UIController::PlaceInteractableInfoText(float viewportBottom) {
  // Below this share of the screen under the crosshair an item counts as large: the text
  // stays under the crosshair, not at the screen's edge.
  constexpr float kSmallItemReach = 0.2f;
  constexpr float kGap = 8;  // canvas units between the item and the text
  RectTransform* rect =
      interactableInfoText ? interactableInfoText->Owner().GetComponent<RectTransform>() : nullptr;
  const Canvas* canvas = Owner().GetComponent<Canvas>();
  if (!rect || !canvas) return;
  // The authored height is saved once, before the first change, because this method overwrites the
  // position it was read from.
  if (!hoverTextPlaced_) {
    authoredHoverY_ = rect->anchoredPosition.y;
    hoverTextPlaced_ = true;
  }
  float y = authoredHoverY_;
  // An edge at 0.4 gives a reach of 0.1, which on a canvas 1000 units high puts the text at -108,
  // or at the authored height if that is lower. An edge at 0.25 reaches too far and one at 0.6
  // lies above the crosshair; both keep the authored height.
  const float reach = 0.5f - viewportBottom;
  if (reach > 0 && reach < kSmallItemReach)
    y = std::min(authoredHoverY_, -reach * canvas->Rect().height - kGap);
  rect->anchoredPosition.y = y;
}

// The label holds the translated text, not the original, which is why Start has the player update
// the hover name after a language switch.
void UIController::SetInteractableInfoText(std::string text) {
  if (interactableInfoText) interactableInfoText->SetText(Localization::Text(text));
}

void UIController::SetInteractableInfoTextActive(bool b) {
  // The fill is the overlay's record of whether the hover text is up.
  const bool shown = crosshairFill && crosshairFill->ActiveInHierarchy();
  if (b == shown) return;
  if (Label* label = interactableInfoText.Get()) {
    label->Owner().SetActive(b);
    // Emptied on hiding, so the last item's name is not still there when the label is next shown.
    if (!b) label->SetText("");
  }
  SetActive(crosshairFill, b);
}

// Hides without asking the fill first, so it also works when the label and the fill disagree, as
// they can after SetCrosshairFill.
void UIController::ForceDisableInteractText() {
  if (Label* label = interactableInfoText.Get()) {
    label->Owner().SetActive(false);
    label->SetText("");
  }
  SetActive(crosshairFill, false);
}

void UIController::SetCrosshair(bool b) {
  SetActive(crosshair, b);
}

// Changes more than the picture: SetInteractableInfoTextActive reads this object to decide whether
// the hover text is already up.
void UIController::SetCrosshairFill(bool b) {
  SetActive(crosshairFill, b);
}

// Called from handHints, where b tells whether something is held and secondB whether it is usable.
void UIController::SetButtonsHint(bool b, bool secondB) {
  SetActive(buttonsHint, b);
  SetActive(useButton, secondB);
}

}  // namespace diner
