// StickyNote: a note stuck to the wall or the counter. Reading it plays its rustle, shows its
// dialog and turns the view onto it; it can be read again (a replay shows the main lines only).
#pragma once

#include "interaction/interactable.h"

namespace diner {

class AudioObject;

class StickyNote : public Interactable {
  DINER_COMPONENT(StickyNote)

 public:
  int dialogID = 0;            // the dialog played when the note is read
  Ref<AudioObject> noteSound;  // played when the note is read; optional

  void PressVirtual() override;
  void ReadNote();
};

}  // namespace diner
