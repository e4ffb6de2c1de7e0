// ServiceBell: the bell on the counter. Pressed or hit by anything, it raises
// "ServiceBellSound"; authored reactions play the ring.
#pragma once

#include "interaction/interactable.h"

namespace diner {

class ServiceBell : public Interactable {
  DINER_COMPONENT(ServiceBell)

 public:
  void PressVirtual() override;
  void OnCollisionEnter(const Collision& collision) override;
  void BellRing();
};

}  // namespace diner
