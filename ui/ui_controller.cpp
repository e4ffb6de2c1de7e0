#include "ui/ui_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/audio_controller.h"
#include "customers/customers_controller.h"
#include "game/game_manager.h"
#include "game/reaction_controller.h"
#include "platform/app/application.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/slider.h"
#include "player/player_controller.h"
#include "story/dialog_controller.h"
#include "ui/controls_screen.h"
#include "ui/invert_look_bar.h"
#include "ui/localization.h"
#include "ui/stored_bindings.h"
#include "ui/stored_screen_mode.h"
#include "ui/stored_value.h"
#include "ui/studio_links.h"
#include "ui/text_speed_bar.h"

namespace diner {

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
      .Field("fovSlider", &UIController::fovSlider)
      .Field("fovValueText", &UIController::fovValueText)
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
      .Operation("SetFieldOfView", &UIController::SetFieldOfView)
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
    "Some of the assets used from:\n"
    "Roadside diner kit: built from primitives by Zorvik\n"
    "Low-poly customer figure: made by Zorvik\n"
    "Sounds: synthesized with our own diner sound tools";

void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

bool Shown(const Ref<GameObject>& object) {
  return object && object->ActiveInHierarchy();
}

// Appends the code point of `text` at `pos` to `shown` and moves `pos` past it.
void AppendNextCodePoint(std::string& shown, const std::string& text, size_t& pos) {
  const size_t start = pos;
  NextCodePoint(text, pos);
  shown.append(text, start, pos - start);
}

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
    localization->languageChanged.Subscribe(*this, [] {
      if (PlayerController* player = PlayerController::instance.Get()) player->UpdateHoverName();
    });
  }
  // A test room that authors only the overlay plays at once.
  if (mainMenuScreen) StartRoutine(OpenMainMenu());
}

void UIController::RestoreStoredSettings() {
  Settings* settings = StoredSettings();
  Log& log = GetWorld().log;
  // A slider's own range bounds what a hand-edited file may hold; without one, [lo, hi].
  auto restore = [&](Slider* slider, const char* key, float fallback, float lo, float hi) {
    if (slider) {
      lo = slider->minValue;
      hi = slider->maxValue;
    }
    const float value = ReadStoredFloat(settings, log, key, fallback, lo, hi);
    if (slider) slider->SetValueWithoutNotify(value);
    return slider ? slider->value : value;
  };
  const float volume = restore(musicSlider.Get(), kVolumeKey, kDefaultVolume, 0, 10);
  const float sensitivity =
      restore(sensitivitySlider.Get(), kSensitivityKey, kDefaultSensitivity, 0, 10);
  const float fov = restore(fovSlider.Get(), kFovKey, PlayerController::kNormalFov,
                            PlayerController::kMinFov, PlayerController::kMaxFov);
  SetVolume(volume);
  SetSensitivity(sensitivity);
  LoadStoredBindings(settings, log, GetWorld().input.bindings);
  SetFieldOfView(fov);
  InvertLookBar::ApplyStored(GetWorld());
  TextSpeedBar::ApplyStored(GetWorld());
}

void UIController::UpdateContinueButton() {
  const Settings* settings = StoredSettings();
  SetActive(continueBtn, settings && settings->HasKey(kDayKey));
}

void UIController::Update() {
  const Input& input = GetWorld().input;
  if (input.GetActionDown(InputAction::Press)) {
    if (cookBookJustOpened)
      cookBookJustOpened = false;
    else
      CloseCookBook();
  }
  // B goes back in the menus (in play it crouches, and the menus block the player).
  const bool back = input.GetActionDown(InputAction::Pause) ||
                    (PlayerController::blockGlobal && input.GetPadButtonDown(PadButton::B));
  if (back && !returningToMenu_ && !dayScreenRoutine.IsRunning()) HandleEscape();
}

void UIController::HandleEscape() {
  if (const ControlsScreen* controls = controlsScreen.Get(); controls && controls->HandlesBack())
    return;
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
  dayScreenRoutine =
      StartRoutine(ShowDayScreen(Localization::Text("天 ") + std::to_string(day + 1), skipFadeIn));
}

void UIController::EndCredit() {
  SetCrosshair(false);
  PlayerController::blockGlobal = true;
  CoverScreen();
  SetFade(1);
  StartRoutine(PlayCredits());
}

void UIController::BackToMainMenu() {
  returningToMenu_ = true;
  backToMenuRoutine = StartRoutine(ReturnToMainMenu());
}

void UIController::QuitGame() {
  if (Application* app = Application::Of(GetWorld()))
    app->Quit();
  else
    GetWorld().RequestQuit();
}

void UIController::PauseGame() {
  SetActive(mobile, false);
  PlayerController::blockGlobal = true;
  LockCursor(true);
  SetActive(pauseMenu, true);
  SetCrosshair(false);
}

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
  if (!Shown(cookBook)) return;
  SetActive(cookBook, false);
  PlayerController::blockGlobal = false;
  SetCrosshair(true);
}

void UIController::SetVolume(float value) {
  // log10 of 0 is minus infinity, which no mixer takes: the bottom of the slider is silence.
  volumeDb_ = value > 0 ? std::max(kSilenceDb, 20 * std::log10(value)) : kSilenceDb;
  if (AudioController* audio = AudioController::instance.Get()) audio->SetMaster(volumeDb_);
  StoreFloat(kVolumeKey, value);
}

void UIController::SetSensitivity(float value) {
  if (PlayerController* player = PlayerController::instance.Get()) player->mouseSensitivity = value;
  StoreFloat(kSensitivityKey, value);
  if (Label* label = sensitivityValueText.Get()) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    label->SetText(text);
  }
}

void UIController::SetFieldOfView(float value) {
  PlayerController* player = PlayerController::instance.Get();
  if (player) player->SetFieldOfView(value);
  // The player's clamp is what the camera got, so that is what is stored and shown.
  const float applied = player ? player->FieldOfView() : value;
  StoreFloat(kFovKey, applied);
  if (Label* label = fovValueText.Get()) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f°", static_cast<double>(applied));
    label->SetText(text);
  }
}

void UIController::OpenX() {
  OpenLink("profile");
}

void UIController::OpenStorePage() {
  OpenLink("store");
}

void UIController::OpenLink(const char* name) {
  const std::string url = StudioLink(name, GetWorld().log);
  if (url.empty()) return;
  if (Application* app = Application::Of(GetWorld())) app->OpenUrl(url);
}

//---- Routines ------------------------------------------------------------------------------------

Routine UIController::OpenMainMenu() {
  World& world = GetWorld();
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
  SetFade(0);
  SetFadeBlocking(false);
}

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
  SetActive(mainMenuScreen, false);
  if (PlayerController* player = PlayerController::instance.Get())
    if (const GameManager* game = GameManager::instance.Get())
      player->MoveAndRotateTo(game->startingPos.Get());
  LockCursor(false);
  SetCrosshair(true);
  co_await Wait(1.2f);

  std::string shown;
  for (size_t pos = 0; pos < text.size();) {
    AppendNextCodePoint(shown, text, pos);
    SetFadeText(shown);
    LetterTick();
    co_await WaitRealtime(LetterWait());
  }
  co_await Wait(2.4f);
  for (size_t i = CodePointCount(text); i > 0; --i) {
    LetterTick();
    PopCodePoint(shown);
    SetFadeText(shown);
    co_await WaitRealtime(LetterWait());
  }

  FadeMasterTo(0, 1.3f);
  co_await Wait(1.2f);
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

void UIController::StartFirstEvent() {
  const GameManager* game = GameManager::instance.Get();
  if (!game || game->currentDay == 0)
    RaiseReaction("PhoneCallStart");
  else if (CustomersController* customers = CustomersController::instance.Get())
    customers->SpawnCustomer();
}

Routine UIController::PlayCredits() {
  SetCrosshair(false);
  PlayerController::blockGlobal = true;
  CoverScreen();
  SetFade(1);
  co_await Wait(6);

  std::string shown;
  const std::string credit = kCreditLine;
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

  const std::string thanks = kThanks;
  shown.clear();
  for (size_t pos = 0; pos < thanks.size();) {
    AppendNextCodePoint(shown, thanks, pos);
    SetFadeText(shown);
    LetterTick();
    co_await WaitRealtime(LetterWait());
  }
  co_await Wait(4);
  SetFadeText(kAcknowledgements);
  co_await Wait(7);
  if (Application* app = Application::Of(GetWorld()))
    app->ReloadActiveScene();
  else
    GetWorld().ReloadScene();
}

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

float UIController::LetterWait() const {
  const DialogController* dialogs = DialogController::instance.Get();
  return 2 * (dialogs ? dialogs->letterShowSpeed : kFallbackLetterShowSpeed);
}

void UIController::StoreFloat(const char* key, float value) {
  if (Settings* settings = StoredSettings()) settings->SetFloat(key, value);
}

Settings* UIController::StoredSettings() const {
  return GetWorld().GetService<Settings>();
}

//---- Overlay -------------------------------------------------------------------------------------

void UIController::ListenToThePlay() {
  if (PlayerController* player = PlayerController::instance.Get()) {
    player->hoverLabelText.Subscribe(*this, [this](const std::string& text) {
      if (instance == this) SetInteractableInfoText(text);
    });
    player->hoverLabelShown.Subscribe(*this, [this](bool b) {
      if (instance == this) SetInteractableInfoTextActive(b);
    });
    player->handHints.Subscribe(*this, [this](bool held, bool usable) {
      if (instance == this) SetButtonsHint(held, usable);
    });
  }
  if (DialogController* dialogs = DialogController::instance.Get()) {
    dialogs->crosshairShown.Subscribe(*this, [this](bool b) {
      if (instance == this) SetCrosshair(b);
    });
    dialogs->hoverLabelHidden.Subscribe(*this, [this](bool clear) {
      if (instance != this) return;
      SetInteractableInfoTextActive(false);
      if (clear) ForceDisableInteractText();
    });
  }
}

void UIController::SetInteractableInfoText(std::string text) {
  if (interactableInfoText) interactableInfoText->SetText(Localization::Text(text));
}

void UIController::SetInteractableInfoTextActive(bool b) {
  // The fill is the overlay's record of whether the hover text is up.
  const bool shown = crosshairFill && crosshairFill->ActiveInHierarchy();
  if (b == shown) return;
  if (Label* label = interactableInfoText.Get()) {
    label->Owner().SetActive(b);
    if (!b) label->SetText("");
  }
  SetActive(crosshairFill, b);
}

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

void UIController::SetCrosshairFill(bool b) {
  SetActive(crosshairFill, b);
}

void UIController::SetButtonsHint(bool b, bool secondB) {
  SetActive(buttonsHint, b);
  SetActive(useButton, secondB);
}

}  // namespace diner
