// Counts the contact callbacks its object hears, for test rooms, automation scripts and the
// console: put it next to a collider (or a body) and read the counts through the registry.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace diner {

class ContactProbe final : public Component {
  DINER_COMPONENT(ContactProbe)

 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  // Sets every count back to zero.
  void ResetCounts();

 private:
  int enters_ = 0;
  int stays_ = 0;
  int exits_ = 0;
  int collisions_ = 0;
  std::string lastTrigger_;    // the other collider's object of the last trigger callback
  std::string lastCollision_;  // the other collider's object of the last collision
  float lastImpactSpeed_ = 0;  // m/s
};

}  // namespace diner
