// The settings row that inverts vertical look: off or on (index 0 and 1). The choice is stored
// as "invertLook" and read back at launch.
#pragma once

#include "game/settings_table.h"
#include "ui/settings_bar.h"

namespace diner {

class World;

class InvertLookBar : public SettingsBar {
  DINER_COMPONENT(InvertLookBar)

 public:
  static constexpr const char* kStoredKey = setting::kInvertLook.key;

  // Shows what the player does now.
  void Start() override;
  // The label, the player, the store.
  void StateChanged(int currentID) override;

  // Gives the player the stored choice (off when none or a bad one is stored).
  static void ApplyStored(World& world);
};

}  // namespace diner
