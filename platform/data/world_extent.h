// How far from the origin a scene may place things. Out there a float no longer resolves a
// millimetre, and physics and the nav-mesh bake break down; nothing of a level lies beyond.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace diner {

class GameObject;

inline constexpr float kMaxWorldCoordinate = 10000;  // metres from the origin, on any axis

// "" when every object of the trees has a finite position within kMaxWorldCoordinate, a finite
// rotation and a finite scale no larger than it; else the first object at fault and why.
std::string CheckWorldExtent(const std::vector<std::unique_ptr<GameObject>>& roots);

}  // namespace diner
