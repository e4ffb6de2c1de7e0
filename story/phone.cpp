/*
 * Connects the phone to the dialog system in both directions. A press starts the dialog, and the
 * dialog's events come back through OnDialogDone as reactions. That return path exists only if
 * SecondStart found a DialogController.
 */
#include "story/phone.h"

#include "game/reaction_controller.h"
#include "platform/core/type_builder.h"
#include "player/player_controller.h"
#include "story/dialog_controller.h"

namespace diner {

DINER_REGISTER(Phone) {
  type.Base<Interactable>()
      .Field("dialogID", &Phone::dialogID)
      .Operation("PhoneCall", &Phone::PhoneCall)
      .Operation("SetDialogID", &Phone::SetDialogID);
}

void Phone::SecondStart() {
  DialogController* dialogs = DialogController::instance.Get();
  // The flag is set only once a controller is found, so a later start-up run can still subscribe.
  if (!dialogs || listening_) return;
  listening_ = true;
  dialogs->dialogDoneEvent.Subscribe(
      *this, [this](int dialog, int line, bool finished) { OnDialogDone(dialog, line, finished); });
}

std::string Phone::DialogReactionId(int dialog, int line, bool finished) {
  std::string id = "dialog" + std::to_string(dialog);
  if (!finished) id += "step" + std::to_string(line);
  return id;
}

void Phone::OnDialogDone(int dialog, int line, bool finished) {
  // Customers translate their own dialogs; the phone only speaks for the opening call.
  if (dialog > 0) return;
  RaiseReaction(DialogReactionId(dialog, line, finished));
}

void Phone::PressVirtual() {
  if (DialogController* dialogs = DialogController::instance.Get())
    dialogs->StartDialog(dialogID, false, true);
  if (PlayerController* player = PlayerController::instance.Get()) player->FocusViewOn(&Owner());
  // Raised after the dialog has been asked to start, and even when there is no dialog controller
  // or player.
  RaiseReaction("PhoneAnswer");
}

void Phone::PhoneCall() {
  RaiseReaction("PhoneCallReceived");
}

}  // namespace diner
