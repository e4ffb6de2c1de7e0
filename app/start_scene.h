// The scene diner opens without --scene: the first of these that exists. The diner is the
// game; the others are the test rooms it fell back on before the diner was built.
#pragma once

#include <filesystem>
#include <string>

#include "platform/data/scene_files.h"

namespace diner {

inline constexpr const char* kStartScenes[] = {
    "diner", "main", "menu_room", "kitchen_stations", "kitchen_room", "core_room"};

// The first of kStartScenes whose file exists (the first name when none does: its load then
// says what is missing).
inline std::string StartScene() {
  for (const char* name : kStartScenes) {
    std::error_code ec;
    if (std::filesystem::exists(SceneFiles::ScenePath(name), ec)) return name;
  }
  return kStartScenes[0];
}

}  // namespace diner
