// The interface manager: the game's screens and the flow between them (main menu, the black
// day screen that types the day's title, pause, settings, the cookbook, the credits, the way
// back to the menu), the settings it applies (master volume, look sensitivity, text speed, full
// screen) and the launch-time read-back of the stored settings, and the in-play overlay: the
// crosshair, its filled variant that marks something usable under the view, the hover text, and the
// hint panel with the on-screen use button. Reached through `UIController::instance`.
#pragma once

#include <string>

#include "game/settings_table.h"
#include "platform/core/component.h"
#include "platform/core/published_component.h"
#include "platform/core/routine.h"

namespace diner {

class ControlsScreen;
class FadeGroup;
class Label;
class Settings;
class Slider;

class UIController : public PublishedComponent<UIController> {
  DINER_COMPONENT(UIController)

 public:
  //---- Screens (authored) ------------------------------------------------------------------------
  Ref<GameObject> mobile;           // root of the on-screen touch controls
  Ref<FadeGroup> fadeScreen;        // full-screen black: its alpha, and whether it blocks
  Ref<Label> fadeScreenTextNormal;  // the text on the black (day titles, credits)
  Ref<GameObject> mainMenuScreen;   // the four screens
  Ref<GameObject> settingsScreen;
  Ref<GameObject> pauseMenu;
  Ref<GameObject> cookBook;
  Ref<GameObject> continueBtn;  // shown once a day was stored
  float menuSoundLevel = -10;   // dB the main menu fades the game's sound to
  // The volume and sensitivity rows' slider and label; their SettingSliders move them.
  Ref<Slider> musicSlider;          // master volume, 0..1 (0 is silence)
  Ref<Slider> sensitivitySlider;    // look sensitivity
  Ref<Label> sensitivityValueText;  // the sensitivity with two decimals
  // Reached from the settings screen; it takes Escape and B while shown.
  Ref<ControlsScreen> controlsScreen;

  //---- Overlay (authored) ------------------------------------------------------------------------
  Ref<Label> interactableInfoText;  // the hover text: name of the object under the view
  Ref<GameObject> crosshairFill;    // filled crosshair, up while the hover text is up
  Ref<GameObject> crosshair;        // the plain crosshair
  Ref<GameObject> buttonsHint;      // hint panel, shown while an item is in hand
  Ref<GameObject> useButton;        // on-screen use button, shown while a sauce bottle is in hand

  //---- Stored settings and timings ---------------------------------------------------------------
  // The player's settings are rows of game/settings_table.h; the day is the game's own.
  static constexpr const char* kDayKey = "currentDay";
  // The day screen's title as authored: "天 " and the day's number where a table has no wording.
  static constexpr const char* kNightTitle = "天 {0}";
  // By the text speed's index: the dialogs' wait after each letter, a multiple of the authored
  // one; instant (0) shows each line whole. The day screen's title keeps its own pace.
  static constexpr int kTextSpeedCount = static_cast<int>(setting::kTextSpeed.hi) + 1;
  static constexpr float kTextSpeedScales[kTextSpeedCount] = {2, 1, 0.4f, 0};
  static constexpr float kSilenceDb = -80;  // what a volume of 0 (or less) gives
  static constexpr float kFadeTime = 0.4f;  // every fade of the black screen, game seconds
  // Seconds per typed letter when the scene has no dialog controller to take it from.
  static constexpr float kFallbackLetterShowSpeed = 0.04f;

  // The continue button, the stored settings and screen mode, then the main menu (when the
  // scene has one).
  void Start() override;
  // The cookbook's press, then Escape.
  void Update() override;

  //---- Flow (buttons, the clock and the gift) ----------------------------------------------------
  // Stores day 0 and starts it.
  void StartTheGame();
  // Starts the stored day (0 when none is stored).
  void ContinueGame();
  // Types the night's title ("天 {0}" in the table of texts, with the day's number) on black,
  // then starts the day. A running day screen is not stopped: two calls run two.
  void NextDayScreen(bool skipFadeIn);
  // Black at once, then the credits, then the scene again from the main menu.
  void EndCredit();
  // Fades out and reloads the scene; Escape is ignored from here on.
  void BackToMainMenu();
  void QuitGame();
  void PauseGame();
  void ResumeGame();
  void SetCameFromPauseMenu(bool b);
  // Hides the menu it is called from and shows the settings screen, which returns there.
  void OpenSettings(bool fromPauseMenu);
  // Back to the pause menu or the main menu, whichever opened the settings.
  void CloseSettings();
  // Called by the cookbook prop. The press that opened it does not close it.
  void OpenCookBook();
  // Only while the cookbook is shown.
  void CloseCookBook();
  // The operations of the settings table's rows (ui/setting_apply.h). The two slider settings
  // store the value and move their row to it too.
  // The master level from a 0..1 slider value: 20 log10(value) dB, -80 dB (silence) at 0.
  void SetVolume(float value);
  void SetSensitivity(float value);
  // The dialogs' typing pace by index (kTextSpeedScales); others are ignored.
  void SetTextSpeed(int index);
  void SetFullScreen(bool on);
  // Our studio's two pages (content/config/links.json), in the system browser.
  void OpenX();
  void OpenStorePage();

  //---- Overlay operations (cheap; missing references are skipped) --------------------------------
  // Sets the hover text's content; its visibility is left alone.
  void SetInteractableInfoText(std::string text);
  // Shows or hides the hover text with the fill. Does nothing when the fill's state in the
  // scene already equals b; hiding also empties the text.
  void SetInteractableInfoTextActive(bool b);
  // Places the hover text just below a hovered item whose lowest point on screen is at
  // viewportBottom (0 the bottom edge, 1 the top); an item reaching far below the crosshair
  // keeps the text at its authored place.
  void PlaceInteractableInfoText(float viewportBottom);
  // Hides the hover text and the fill and empties the text, unconditionally.
  void ForceDisableInteractText();
  void SetCrosshair(bool b);
  void SetCrosshairFill(bool b);
  // The hint panel exactly when b, the use button exactly when secondB.
  void SetButtonsHint(bool b, bool secondB);

  //---- Read-outs (tests, automation) -------------------------------------------------------------
  bool DayScreenRunning() const { return dayScreenRoutine.IsRunning(); }
  bool ReturningToMenu() const { return returningToMenu_; }
  bool CookBookJustOpened() const { return cookBookJustOpened; }
  bool CameFromPauseMenu() const { return cameFromPauseMenu; }
  float FadeAlpha() const;
  std::string FadeText() const;
  // The master level last set through SetVolume, dB.
  float VolumeDb() const { return volumeDb_; }
  bool FullScreen() const;

 private:
  // Shows what the player and the dialog tell the overlay, while this is the scene's interface.
  void ListenToThePlay();
  Routine OpenMainMenu();
  Routine ShowDayScreen(std::string text, bool skipFadeIn);
  Routine PlayCredits();
  Routine ReturnToMainMenu();
  void UpdateContinueButton();
  void HandleEscape();
  void RestoreStoredSettings();
  void StoreAndShow(const SettingRow& row, float value);
  void OpenLink(const char* name);
  // The black screen: blocks the pointer, text emptied.
  void CoverScreen();
  void SetFade(float alpha);
  void SetFadeText(const std::string& text);
  void SetFadeBlocking(bool b);
  void LockCursor(bool b);
  void FadeMasterTo(float db, float seconds);
  void LetterTick();
  // Real seconds between typed letters: twice the dialog's letter speed.
  float LetterWait() const;
  void StartFirstEvent();
  Settings* StoredSettings() const;

  bool cookBookJustOpened = false;  // the press that opened the cookbook is still to come
  bool cameFromPauseMenu = false;   // which menu the settings screen returns to
  RoutineHandle backToMenuRoutine;  // set by BackToMainMenu; the scene is reloaded after it
  RoutineHandle dayScreenRoutine;   // the latest day screen
  bool returningToMenu_ = false;
  float volumeDb_ = 0;
  float authoredHoverY_ = 0;  // the hover text's authored height, read at its first placing
  bool hoverTextPlaced_ = false;
};

}  // namespace diner
