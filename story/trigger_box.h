// TriggerBox: a trigger volume that raises its reaction id once, when the player walks in,
// and then switches its own object off. Items and anything else passing through are ignored.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace diner {

class TriggerBox : public Component {
  DINER_COMPONENT(TriggerBox)

 public:
  std::string reactionName;  // the id raised

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace diner
