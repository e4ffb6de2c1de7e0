// Stands in for the screens in a test room: play starts at once with the cursor captured,
// Escape frees the cursor and a click takes it back, and a key swings the view onto a point.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace diner {

class TestRoomControls : public Component {
  DINER_COMPONENT(TestRoomControls)

 public:
  Ref<GameObject> focusTarget;  // what the focus key turns the view onto
  std::string focusKey = "f";   // key name, as automation scripts write it
  float focusTime = 0.5f;       // seconds the focus takes, with the player blocked

  void Start() override;  // unblocks the player and captures the cursor
  void Update() override;
};

}  // namespace diner
