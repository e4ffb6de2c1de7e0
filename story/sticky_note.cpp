/*
 * Pressing the note runs the base interaction and then the reading, which authored events can also
 * start on its own through the registered operation. Sound, dialog and view are independent steps:
 * each is skipped if its object is absent.
 */
#include "story/sticky_note.h"

#include "audio/audio_object.h"
#include "platform/core/type_builder.h"
#include "player/player_controller.h"
#include "story/dialog_controller.h"

namespace diner {

DINER_REGISTER(StickyNote) {
  type.Base<Interactable>()
      .Field("dialogID", &StickyNote::dialogID)
      .Field("noteSound", &StickyNote::noteSound)
      .Operation("ReadNote", &StickyNote::ReadNote);
}

void StickyNote::PressVirtual() {
  Interactable::PressVirtual();
  ReadNote();
}

void StickyNote::ReadNote() {
  if (AudioObject* sound = noteSound.Get()) sound->PlayAudioOnThisObject();
  if (DialogController* dialogs = DialogController::instance.Get())
    dialogs->StartDialog(dialogID, false, true);
  if (PlayerController* player = PlayerController::instance.Get()) player->FocusViewOn(&Owner());
}

}  // namespace diner
