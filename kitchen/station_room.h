// Set-up of the station test room, which opens without menus: the player may move at once
// with the cursor captured, and Escape frees or captures the cursor again.
#pragma once

#include "platform/core/component.h"

namespace diner {

class StationRoom : public Component {
  DINER_COMPONENT(StationRoom)

 public:
  void Start() override;
  void Update() override;  // one key check

 private:
  bool cursorFree_ = false;
};

}  // namespace diner
