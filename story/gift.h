// Gift: the wrapped box that ends the game. Pressing it raises "GiftBomb", switches it off and,
// 0.7 s later, raises "EndCredit" and starts the credits.
#pragma once

#include "interaction/interactable.h"

namespace diner {

class Gift : public Interactable {
  DINER_COMPONENT(Gift)

 public:
  static constexpr float kCreditDelay = 0.7f;  // seconds between the press and the credits

  void PressVirtual() override;

 private:
  // The scheduled half of the press.
  void EndCredit();
};

}  // namespace diner
