// Phone: the diner's wall phone. Authored reactions ring it; picking it up plays its dialog,
// turns the view onto it and raises "PhoneAnswer". It translates the events of dialog 0 (and
// below) into the reactions dialog0step<line> and dialog0, so the story can follow the call.
#pragma once

#include <string>

#include "interaction/interactable.h"

namespace diner {

class Phone : public Interactable {
  DINER_COMPONENT(Phone)

 public:
  int dialogID = 0;  // the dialog played when the phone is answered

  // Listens to the dialog system's events.
  void SecondStart() override;
  // Plays dialogID (first press consumed), turns the view onto the phone, raises "PhoneAnswer".
  void PressVirtual() override;

  //---- Actions for authored events ---------------------------------------------------------------
  // Raises "PhoneCallReceived"; the ringing itself is authored.
  void PhoneCall();
  void SetDialogID(int index) { dialogID = index; }

  // "dialog<index>" when finished, else "dialog<index>step<line>"; dialogs above 0 are ignored.
  void OnDialogDone(int dialog, int line, bool finished);

  // The reaction id a dialog event stands for.
  static std::string DialogReactionId(int dialog, int line, bool finished);

 private:
  bool listening_ = false;  // subscribed once, however often the start-up runs
};

}  // namespace diner
