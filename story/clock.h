// Clock: the wall clock that ends a day. Once an authored reaction makes it usable, pressing it
// moves the game to the next day, stores that day at once (quitting during the day screen
// continues with it), switches itself off and shows the next day screen.
#pragma once

#include "interaction/interactable.h"

namespace diner {

class Animator;

class Clock : public Interactable {
  DINER_COMPONENT(Clock)

 public:
  Ref<Animator> alarmAnim;  // the alarm's ringing animation; optional

  void SecondStart() override {}
  // Next day, first customer, "currentDay" stored, unusable, "ClockClicked", the day screen.
  void PressVirtual() override;
  // Enables alarmAnim and plays its "AlarmAnim" from the start (an authored action).
  void PlayClockAnim();
};

}  // namespace diner
