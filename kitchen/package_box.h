// PackageBox: a box of fresh items. Pressed, it makes a new item from the game's item
// templates at its spawn point and puts it straight into free hands; with full hands the
// new item stays at the spawn point.
#pragma once

#include "interaction/interactable.h"

namespace diner {

class PackageBox : public Interactable {
  DINER_COMPONENT(PackageBox)

 public:
  int packageID = 0;         // index into the GameManager's allObjects
  Ref<GameObject> spawnPos;  // where the new item appears

  void PressVirtual() override;
};

}  // namespace diner
