// content/project_settings.json, and the physics and nav settings read from it.
#include "platform/nav/nav_settings.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/project_settings.h"

// Derives both settings from whatever Parse returns, without looking at the error, so refused
// input must give usable values too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const diner::ProjectSettings settings = diner::ProjectSettings::Parse(
      std::string_view(reinterpret_cast<const char*>(data), size), "project_settings.json", error);
  std::vector<std::string> warnings;
  const diner::PhysicsSettings physics = diner::PhysicsSettings::From(settings, warnings);
  const diner::NavSettings nav = diner::NavSettings::From(settings, warnings);
  // Written as !(x > 0) rather than x <= 0 so that NaN, which fails either comparison, also traps.
  if (!(physics.fixedDeltaTime > 0) || physics.solverIterations < 1 || !(nav.cellSize > 0))
    __builtin_trap();
  return 0;
}
