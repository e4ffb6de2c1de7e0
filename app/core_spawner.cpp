/*
 * Copies a prototype under an optional parent, then names and activates the copy and schedules its
 * destruction.
 */
#include "app/core_spawner.h"

#include <string>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(CoreSpawner) {
  type.Base<Component>()
      .Field("prototype", &CoreSpawner::prototype)
      .Field("parent", &CoreSpawner::parent)
      .Field("lifetime", &CoreSpawner::lifetime)
      .State("spawned", &CoreSpawner::spawned_)
      .Operation("Spawn", &CoreSpawner::Spawn);
}

void CoreSpawner::Spawn() {
  GameObject* source = prototype.Get();
  if (!source) {
    GetWorld().log.Warning("CoreSpawner: no prototype to copy", this);
    return;
  }
  GameObject* copy = GetWorld().Instantiate(*source, parent.Get());
  // The count is never lowered, so destroying Copy1 does not free its name for a later copy.
  copy->SetName("Copy" + std::to_string(++spawned_));
  copy->SetActive(true);
  // Zero or a negative lifetime schedules nothing.
  if (lifetime > 0) GetWorld().Destroy(copy, lifetime);
}

}  // namespace diner
