// The scene diner opens without --scene: the first of these that exists. The diner itself
// will be "main"; until it exists the menu room shows the screens over the test kitchen.
#pragma once

namespace diner {

inline constexpr const char* kStartScenes[] = {"main", "menu_room", "kitchen_stations",
                                               "kitchen_room", "core_room"};

}  // namespace diner
