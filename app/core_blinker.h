// Test-room switch: turns a target object on and off, at once or every `interval` seconds
// from a routine. The core room's scenarios check routines and activation with it.
#pragma once

#include "platform/core/component.h"

namespace diner {

class CoreBlinker : public Component {
  DINER_COMPONENT(CoreBlinker)
 public:
  Ref<GameObject> target;     // the object switched
  float interval = 0.5f;      // seconds between switches while blinking
  bool blinkOnStart = false;  // start blinking on Start

  void Start() override;
  void StartBlinking();  // restarts the routine when it runs already
  void StopBlinking();
  void SetTargetActive(bool active);
  bool IsBlinking() const { return blinkRoutine_.IsRunning(); }

 private:
  Routine Blink();

  RoutineHandle blinkRoutine_;
  int toggles_ = 0;  // switches made by the routine
};

}  // namespace diner
