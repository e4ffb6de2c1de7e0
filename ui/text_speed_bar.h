// The settings row of the dialogs' typing speed: slow, normal, fast or instant, where instant
// shows each line whole. The choice is stored as "textSpeed" (0 .. 3) and read back at launch;
// the day screen's title keeps its own pace.
#pragma once

#include "game/settings_table.h"
#include "ui/settings_bar.h"

namespace diner {

class World;

class TextSpeedBar : public SettingsBar {
  DINER_COMPONENT(TextSpeedBar)

 public:
  static constexpr const char* kStoredKey = setting::kTextSpeed.key;
  static constexpr int kNormal = static_cast<int>(setting::kTextSpeed.defaultValue);
  static constexpr int kSpeedCount = static_cast<int>(setting::kTextSpeed.hi) + 1;
  // By index: the dialogs' wait after each letter, a multiple of the authored one.
  static constexpr float kTimeScales[kSpeedCount] = {2, 1, 0.4f, 0};

  // Shows the speed the dialogs type at now.
  void Start() override;
  // The label, the dialogs, the store.
  void StateChanged(int currentID) override;

  // Gives the dialogs the stored speed (normal when none or a bad one is stored).
  static void ApplyStored(World& world);
};

}  // namespace diner
