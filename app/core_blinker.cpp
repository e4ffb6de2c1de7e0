/*
 * Switches a target object on and off, either directly or from a routine that repeats until it is
 * stopped through its handle.
 */
#include "app/core_blinker.h"

#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(CoreBlinker) {
  type.Base<Component>()
      .Field("target", &CoreBlinker::target)
      .Field("interval", &CoreBlinker::interval)
      .Field("blinkOnStart", &CoreBlinker::blinkOnStart)
      .State("toggles", &CoreBlinker::toggles_)
      .State("blinking", &CoreBlinker::IsBlinking)
      .Operation("StartBlinking", &CoreBlinker::StartBlinking)
      .Operation("StopBlinking", &CoreBlinker::StopBlinking)
      .Operation("SetTargetActive", &CoreBlinker::SetTargetActive);
}

void CoreBlinker::Start() {
  if (blinkOnStart) StartBlinking();
}

void CoreBlinker::StartBlinking() {
  // Drops the earlier routine before its handle is overwritten; two loops would both toggle the
  // target.
  StopRoutine(blinkRoutine_);
  blinkRoutine_ = StartRoutine(Blink());
}

void CoreBlinker::StopBlinking() {
  StopRoutine(blinkRoutine_);
}

void CoreBlinker::SetTargetActive(bool active) {
  if (GameObject* t = target.Get()) t->SetActive(active);
}

Routine CoreBlinker::Blink() {
  while (true) {
    // Waiting first leaves the target as it is for one interval. The interval is read anew each
    // round.
    co_await Wait(interval);
    // Looked up after every wait: with no target the round counts nothing and the loop goes on.
    if (GameObject* t = target.Get()) {
      t->SetActive(!t->ActiveSelf());
      ++toggles_;
    }
  }
}

}  // namespace diner
