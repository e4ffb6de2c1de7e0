// The settings row that switches full screen: its values are off and on (index 0 and 1).
// The choice is stored as "fullScreen" and applied again on the next launch.
#pragma once

#include "ui/settings_bar.h"

namespace diner {

class FullScreenBar : public SettingsBar {
  DINER_COMPONENT(FullScreenBar)

 public:
  static constexpr const char* kStoredKey = "fullScreen";

  // Shows the stored (else the current) state and applies a stored one.
  void Start() override;
  // The label, then the switch.
  void StateChanged(int currentID) override;
};

}  // namespace diner
