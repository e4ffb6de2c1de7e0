// Test-room probe: counts its life-cycle calls and what the input state shows it, so the
// core room's scenarios can check the frame order and scripted input.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace diner {

class CoreProbe : public Component {
  DINER_COMPONENT(CoreProbe)
 public:
  std::string watchKey = "e";  // the key whose presses are counted

  void Awake() override { ++awakes_; }
  void OnEnable() override { ++enables_; }
  void OnDisable() override { ++disables_; }
  void Start() override { ++starts_; }
  void FixedUpdate() override { ++fixedSteps_; }
  void Update() override;

 private:
  int awakes_ = 0, enables_ = 0, disables_ = 0, starts_ = 0;
  int updates_ = 0, fixedSteps_ = 0;
  int keyPresses_ = 0, keyReleases_ = 0, clicks_ = 0;
  bool keyHeld_ = false;
  float horizontal_ = 0, lookX_ = 0;  // axes seen in the last Update
};

}  // namespace diner
