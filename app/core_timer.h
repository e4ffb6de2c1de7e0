// Test-room timer: rings (logs its message in colour) `delay` seconds after Arm, through a
// scheduled call. The core room's scenarios check scheduled calls and the log with it.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace diner {

class CoreTimer : public Component {
  DINER_COMPONENT(CoreTimer)
 public:
  float delay = 1;               // seconds from Arm to Ring
  std::string message = "ring";  // logged, wrapped in a colour tag, when it rings

  void Arm() { Invoke("Ring", delay); }
  void Disarm() { CancelInvoke(); }
  void Ring();
  bool IsArmed() const { return IsInvoking(); }

 private:
  int rings_ = 0;
};

}  // namespace diner
