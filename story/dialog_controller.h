// DialogController: plays the game's conversations in one on-screen label. Each line types
// out letter by letter in its speaker's colour with a tick per letter; a press (primary button
// or Escape) moves on. While a dialog plays the player is blocked. The start of every line and
// the end of every dialog go out through dialogDoneEvent. One per scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/published_component.h"
#include "platform/core/routine.h"

namespace diner {

class Label;

class DialogController : public PublishedComponent<DialogController> {
  DINER_COMPONENT(DialogController)

 public:
  // One line of a dialog.
  struct DialogTextObject {
    bool mainText = false;  // shown again when an already shown dialog is replayed
    std::string dialogText;
    int characterID = 0;  // index into charactersInfo; negative: the customer at the counter
  };

  // One authored dialog; its index in allDialogs is its dialog index.
  struct DialogObject {
    bool playOnRandom = false;  // one random line, ended by the first press
    bool dialogShown = false;   // played to its end at least once (not stored)
    std::vector<DialogTextObject> dialogsChildTexts;

    void SetDialogShown(bool b) { dialogShown = b; }
    bool GetDialogShown() const { return dialogShown; }
    // The index of the first main line, or 0 when there is none.
    int FirstMainLine() const;
  };

  // One speaker.
  struct CharacterInfo {
    std::string characterName;  // for authors only; never shown
    Color characterTextColor = Color::White();
  };

  // (dialog index, line index, finished): a line began, or the dialog ended.
  using DialogDoneEvent = Event<int, int, bool>;

  // While true presses are ignored entirely (neither advancing nor consuming a pending skip).
  // The controller's own, so a scene loaded while a payment is pending starts unblocked.
  bool blockSkipDialog = false;

  //---- Authored ----------------------------------------------------------------------------------
  Ref<Label> dialogTextNormal;     // the label lines appear in; reads colour tags
  float letterShowSpeed = 0.002f;  // real seconds waited after each typed letter
  // The player's text speed, a multiple of letterShowSpeed (2 slower, 0.5 faster); 0 shows each
  // line whole at once.
  float typingTimeScale = 1;
  std::vector<CharacterInfo> charactersInfo;  // speakers by speaker id
  std::vector<DialogObject> allDialogs;       // every dialog, by dialog index

  DialogDoneEvent dialogDoneEvent;
  // For the overlay (the interface listens): the crosshair goes when a dialog starts and comes
  // back when the player is released; the hover label is hidden while lines play (true: and
  // cleared at once, as each line begins to type).
  Event<bool> crosshairShown;
  Event<bool> hoverLabelHidden;

  // Reads the primary button and Escape and advances the dialog.
  void Update() override;

  //---- Playing -----------------------------------------------------------------------------------
  // Blocks the player and starts dialog `index` at its first line (its last with onlyLastText);
  // with setSkipFirstTimeTrue the first press after the start is consumed (the press of this
  // frame when there is one: the press that started the dialog). An index outside
  // allDialogs logs one line and leaves everything as it was.
  void StartDialog(int index, bool onlyLastText, bool setSkipFirstTimeTrue);
  // Shows the next line, or ends the dialog on its last line. Nothing without an active dialog.
  void NextLine();
  // True for a playOnRandom dialog or on its final line (false for an unknown index).
  bool IsLastLine(int dialog) const;

  //---- Read-outs ---------------------------------------------------------------------------------
  bool DialogActive() const { return dialogActive_; }
  bool SkipNextClick() const { return skipNextClick_; }
  int CurrentLine() const { return currentLine_; }
  int CurrentDialog() const { return currentDialog_; }
  bool IsTyping() const { return typingRoutine_.IsRunning(); }
  // Busy from StartDialog until the player is released after the end.
  bool IsPlaying() const { return dialogActive_ || starting_ || releaseRoutine_.IsRunning(); }
  // The dialog at `index`, or null outside allDialogs.
  DialogObject* GetDialog(int index);
  const DialogObject* GetDialog(int index) const;

  //---- Automation --------------------------------------------------------------------------------
  // What a press does this frame (the runner's way through a dialog without the pointer).
  void Press();

 private:
  void PlayLine(int index);
  const std::string& GetLineText(const DialogObject& dialog) const;
  // The colour of the line at currentLine; white, with one log line, for an unknown speaker.
  Color SpeakerColor(const DialogObject& dialog) const;
  void EndDialog();
  Routine TypeLine(std::string text, int index);
  Routine ReleasePlayer();

  RoutineHandle typingRoutine_;   // types the current line; cleared when it is complete
  RoutineHandle releaseRoutine_;  // the separate ReleasePlayer routine
  bool dialogActive_ = false;     // from the first typed letter until the dialog is dismissed
  bool starting_ = false;         // StartDialog ran, the first letter is not typed yet
  bool skipNextClick_ = false;    // the next press is consumed
  int64_t startFrame_ = -1;       // the frame StartDialog ran in: no press of it advances
  int currentLine_ = 0;           // the line shown; the step the event reports
  int currentDialog_ = -1;        // the dialog shown
};

}  // namespace diner
