// The scene diner opens without --scene: the first of these that exists. The diner is the
// game; the others are the test rooms it fell back on before the diner was built.
#pragma once

namespace diner {

inline constexpr const char* kStartScenes[] = {
    "diner", "main", "menu_room", "kitchen_stations", "kitchen_room", "core_room"};

}  // namespace diner
