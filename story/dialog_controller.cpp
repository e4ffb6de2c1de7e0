/*
 * Plays authored dialogs line by line, with PlayerController::blockGlobal set while one runs.
 * StartDialog chooses the first line and PlayLine starts TypeLine, which reveals the text letter
 * by letter. Input goes from Update through Press to NextLine, which plays a further line or calls
 * EndDialog; the ReleasePlayer routine then lifts the block. currentDialog_ and currentLine_ hold
 * the position they share, and dialogDoneEvent reports it with a flag that is true only at the
 * end.
 */
#include "story/dialog_controller.h"

#include <cmath>
#include <cstdio>

#include "audio/audio_controller.h"
#include "customers/customer.h"
#include "customers/customers_controller.h"
#include "game/input_actions.h"
#include "platform/core/struct_codec.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "player/player_controller.h"
#include "ui/localization.h"

namespace diner {

template <>
struct StructFields<DialogController::DialogTextObject> {
  using S = DialogController::DialogTextObject;
  static constexpr const char* kWhat = "a line {mainText, dialogText, characterID}";
  static inline const auto kMembers = std::make_tuple(StructMember("mainText", &S::mainText),
                                                      StructMember("dialogText", &S::dialogText),
                                                      StructMember("characterID", &S::characterID));
};

template <>
struct StructFields<DialogController::DialogObject> {
  using S = DialogController::DialogObject;
  static constexpr const char* kWhat = "a dialog {playOnRandom, dialogShown, dialogsChildTexts}";
  static inline const auto kMembers = std::make_tuple(
      StructMember("playOnRandom", &S::playOnRandom), StructMember("dialogShown", &S::dialogShown),
      StructMember("dialogsChildTexts", &S::dialogsChildTexts));
};

template <>
struct StructFields<DialogController::CharacterInfo> {
  using S = DialogController::CharacterInfo;
  static constexpr const char* kWhat = "a speaker {characterName, characterTextColor}";
  static inline const auto kMembers =
      std::make_tuple(StructMember("characterName", &S::characterName),
                      StructMember("characterTextColor", &S::characterTextColor));
};

DINER_REGISTER(DialogController) {
  type.Base<Component>()
      .Field("dialogTextNormal", &DialogController::dialogTextNormal)
      .Field("letterShowSpeed", &DialogController::letterShowSpeed)
      .Field("typingTimeScale", &DialogController::typingTimeScale)
      .Field("charactersInfo", &DialogController::charactersInfo)
      .Field("allDialogs", &DialogController::allDialogs)
      .State("dialogActive", &DialogController::DialogActive)
      .State("skipNextClick", &DialogController::SkipNextClick)
      .State("currentLine", &DialogController::CurrentLine)
      .State("currentDialog", &DialogController::CurrentDialog)
      .State("typing", &DialogController::IsTyping)
      .State("blockSkipDialog", &DialogController::blockSkipDialog)
      .State("playing", &DialogController::IsPlaying)
      .Operation("Press", &DialogController::Press)
      .Operation("NextLine", &DialogController::NextLine);
}

namespace {

// "RRGGBB" of a colour, alpha left out.
std::string HexRGB(const Color& c) {
  auto channel = [](float v) {
    // The clamp keeps each channel to two hex digits, so six digits and the terminator fit in buf.
    // A value of 0.5 gives 127.5, rounded to 128, written as 80.
    const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<int>(std::lround(clamped * 255));
  };
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
  return buf;
}

// Bytes of the UTF-8 character starting with `lead`; a stray byte counts as one.
size_t CharLength(unsigned char lead) {
  // The lead byte alone tells the length: 打 starts with E6, which is at least E0 and below F0, so
  // 3 bytes. Continuation bytes (80 to BF) fall through to 1.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

int DialogController::DialogObject::FirstMainLine() const {
  for (size_t i = 0; i < dialogsChildTexts.size(); ++i)
    if (dialogsChildTexts[i].mainText) return static_cast<int>(i);
  return 0;
}

DialogController::DialogObject* DialogController::GetDialog(int index) {
  if (index < 0 || index >= static_cast<int>(allDialogs.size())) return nullptr;
  return &allDialogs[static_cast<size_t>(index)];
}

const DialogController::DialogObject* DialogController::GetDialog(int index) const {
  return const_cast<DialogController*>(this)->GetDialog(index);
}

void DialogController::StartDialog(int index, bool onlyLastText, bool setSkipFirstTimeTrue) {
  const DialogObject* dialog = GetDialog(index);
  if (!dialog || dialog->dialogsChildTexts.empty()) {
    GetWorld().log.Error(
        Owner().Path() + ": StartDialog(" + std::to_string(index) + "): " +
            (dialog ? "the dialog has no lines"
                    : "no such dialog (" + std::to_string(allDialogs.size()) + " authored)") +
            "; not started",
        this);
    return;
  }
  // Set only after the checks above: a refused start has no EndDialog to follow, so nothing would
  // lift the block again.
  PlayerController::blockGlobal = true;
  crosshairShown.Invoke(false);
  hoverLabelHidden.Invoke(false);
  const int count = static_cast<int>(dialog->dialogsChildTexts.size());
  currentLine_ = onlyLastText ? count - 1 : 0;
  currentDialog_ = index;
  if (dialog->dialogShown && !dialog->dialogsChildTexts[currentLine_].mainText)
    currentLine_ = dialog->FirstMainLine();
  // The skip is for the press that started the dialog (the click on the phone, the customer,
  // the note). When this frame's input was read before that press started it, the press is
  // spent here; otherwise the player's first press on the typed line would do nothing.
  const Input& input = GetWorld().input;
  startFrame_ = GetWorld().time.frameCount;
  skipNextClick_ = setSkipFirstTimeTrue && !input.GetActionDown(InputAction::Press) &&
                   !input.GetActionDown(InputAction::Pause);
  // Covers the gap until TypeLine has passed its first wait and set dialogActive_.
  starting_ = true;
  dialogDoneEvent.Invoke(currentDialog_, currentLine_, false);
  PlayLine(index);
  hoverLabelHidden.Invoke(false);
}

void DialogController::Update() {
  if (blockSkipDialog) return;
  if (GetWorld().time.frameCount == startFrame_) return;  // that frame's press started it
  const Input& input = GetWorld().input;
  if (input.GetActionDown(InputAction::Press) || input.GetActionDown(InputAction::Pause)) Press();
}

void DialogController::Press() {
  // Press is also a registered operation, so it tests the block itself and does not rely on Update
  // having done so.
  if (blockSkipDialog) return;
  if (skipNextClick_) {
    skipNextClick_ = false;
    return;
  }
  NextLine();
}

bool DialogController::IsLastLine(int dialog) const {
  const DialogObject* d = GetDialog(dialog);
  if (!d) return false;
  // A random dialog shows one line, so every position in it is the last. Otherwise, with 3 lines,
  // position 2 is the last, as 2 + 1 >= 3.
  return d->playOnRandom || currentLine_ + 1 >= static_cast<int>(d->dialogsChildTexts.size());
}

void DialogController::NextLine() {
  while (dialogActive_) {
    DialogObject* dialog = GetDialog(currentDialog_);
    if (!dialog || IsLastLine(currentDialog_)) {
      EndDialog();
      return;
    }
    ++currentLine_;
    if (!dialog->dialogShown || dialog->dialogsChildTexts[currentLine_].mainText) {
      const int index = currentDialog_, line = currentLine_;
      PlayLine(index);
      dialogDoneEvent.Invoke(index, line, false);
      return;
    }
  }
}

void DialogController::EndDialog() {
  // From now on a replay is cut down to the main lines.
  if (DialogObject* dialog = GetDialog(currentDialog_)) dialog->dialogShown = true;
  if (Label* label = dialogTextNormal.Get()) label->Owner().SetActive(false);
  typingRoutine_.Stop();
  releaseRoutine_ = StartRoutine(ReleasePlayer());
  const int index = currentDialog_, line = currentLine_;
  dialogDoneEvent.Invoke(index, line, true);
  // Cleared after the event, so its handlers still see the dialog as active. A dialog started by a
  // handler sets the flag again at the end of the frame, after this line.
  dialogActive_ = false;
}

void DialogController::PlayLine(int index) {
  const DialogObject* dialog = GetDialog(index);
  if (!dialog) return;
  // Stopping the old routine first keeps two of them from writing the label in turn.
  typingRoutine_.Stop();
  typingRoutine_ = StartRoutine(TypeLine(Localization::Text(GetLineText(*dialog)), index));
}

const std::string& DialogController::GetLineText(const DialogObject& dialog) const {
  const auto& lines = dialog.dialogsChildTexts;
  if (dialog.playOnRandom) {
    // The size is passed as the upper bound, so the index is valid only if Range excludes it. The
    // pick is not stored in currentLine_.
    const int pick = GetWorld().random.Range(0, static_cast<int>(lines.size()));
    return lines[static_cast<size_t>(pick)].dialogText;
  }
  return lines[static_cast<size_t>(currentLine_)].dialogText;
}

Color DialogController::SpeakerColor(const DialogObject& dialog) const {
  const DialogTextObject& line = dialog.dialogsChildTexts[static_cast<size_t>(currentLine_)];
  int speaker = line.characterID;
  const std::string where = Owner().Path() + ": dialog " + std::to_string(currentDialog_) +
                            " line " + std::to_string(currentLine_) + ": ";
  // A negative characterID means the customer now present, whose customerID then serves as the
  // index into charactersInfo.
  if (speaker < 0) {
    const CustomersController* flow = CustomersController::instance.Get();
    const Customer* customer = flow ? flow->GetCurrentCustomer() : nullptr;
    if (!customer) {
      GetWorld().log.Warning(where +
                                 "spoken by the customer, but no customer is present; typed "
                                 "in white",
                             this);
      return Color::White();
    }
    speaker = customer->customerID;
  }
  // Tested after that replacement, so a customerID outside the list is caught too.
  if (speaker < 0 || speaker >= static_cast<int>(charactersInfo.size())) {
    GetWorld().log.Warning(where + "speaker " + std::to_string(speaker) +
                               " is not in charactersInfo (" +
                               std::to_string(charactersInfo.size()) + " authored); typed in white",
                           this);
    return Color::White();
  }
  return charactersInfo[static_cast<size_t>(speaker)].characterTextColor;
}

// The text is taken by value because the routine outlives the call that made it. The dialog is
// passed as an index and looked up again after the wait, so no pointer into allDialogs is held
// across it.
Routine DialogController::TypeLine(std::string text, int index) {
  co_await EndOfFrame();
  hoverLabelHidden.Invoke(true);
  // Set only at the end of the frame; until then NextLine does nothing for a dialog started from
  // rest.
  dialogActive_ = true;
  starting_ = false;
  const DialogObject* dialog = GetDialog(index);
  if (!dialog) co_return;
  const std::string open = "<color=#" + HexRGB(SpeakerColor(*dialog)) + ">";
  // A scale that is not a positive number (instant, or authored nonsense) waits for nothing.
  const float scale = std::isfinite(typingTimeScale) && typingTimeScale > 0 ? typingTimeScale : 0;
  size_t typed = 0;
  while (typed < text.size()) {
    if (AudioController* audio = AudioController::instance.Get()) audio->SpawnDialogLetterTick();
    // typed counts bytes but moves by whole characters, so a cut never splits one: 打开 goes 0, 3,
    // 6. The min stops a truncated last character from running past the end. A scale of 0 takes
    // the whole text in one step.
    typed = scale > 0
                ? std::min(text.size(), typed + CharLength(static_cast<unsigned char>(text[typed])))
                : text.size();
    if (Label* label = dialogTextNormal.Get()) {
      std::string shown;
      // The tags after the opening one take 33 bytes, so 40 spare bytes cover them without a
      // second allocation.
      shown.reserve(open.size() + text.size() + 40);
      shown.append(open).append(text, 0, typed).append("</color><color=#00000000>");
      // The untyped rest is in the label from the first letter, with alpha 00, so the layout does
      // not shift while typing. After 3 bytes of 打开, 打 has the speaker's colour and 开 is
      // invisible.
      shown.append(text, typed, std::string::npos).append("</color>");
      label->SetText(std::move(shown));
      label->Owner().SetActive(true);
    }
    co_await WaitRealtime(letterShowSpeed * scale);
  }
}

Routine DialogController::ReleasePlayer() {
  // The block lasts to the end of the frame, so code that respects it does not act on the press
  // that closed the dialog.
  co_await EndOfFrame();
  if (PlayerController* player = PlayerController::instance.Get()) player->ForceStopFocus();
  // Static, so it is cleared even when there is no player instance to release from focus.
  PlayerController::blockGlobal = false;
  crosshairShown.Invoke(true);
}

}  // namespace diner
