// Test-room spawner: copies a prototype object under a parent and destroys each copy after
// `lifetime` seconds. The core room's scenarios check instantiation and delayed destruction.
#pragma once

#include "platform/core/component.h"

namespace diner {

class CoreSpawner : public Component {
  DINER_COMPONENT(CoreSpawner)
 public:
  Ref<GameObject> prototype;  // copied by Spawn; kept inactive in the room
  Ref<GameObject> parent;     // where the copies go; none: scene roots
  float lifetime = 0;         // seconds before a copy is destroyed; 0 keeps it

  // Adds an active copy named "Copy<N>", N counting from 1.
  void Spawn();

 private:
  int spawned_ = 0;
};

}  // namespace diner
