// The scene diner opens without --scene: the first of these that exists. The main menu
// lives in "main"; the test rooms stand in until it does.
#pragma once

namespace diner {

inline constexpr const char* kStartScenes[] = {"main", "kitchen_stations", "kitchen_room",
                                               "core_room"};

}  // namespace diner
