// The settings row that switches full screen: its values are off and on (index 0 and 1).
// The choice is stored as "fullScreen"; the next launch applies it (stored_screen_mode.h).
#pragma once

#include "game/settings_table.h"
#include "ui/settings_bar.h"

namespace diner {

class FullScreenBar : public SettingsBar {
  DINER_COMPONENT(FullScreenBar)

 public:
  static constexpr const char* kStoredKey = setting::kFullScreen.key;

  // Shows the current state.
  void Start() override;
  // The label, then the switch.
  void StateChanged(int currentID) override;
};

}  // namespace diner
