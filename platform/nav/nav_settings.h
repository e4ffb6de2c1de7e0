// How the nav-mesh is baked: the walker's size and the voxel grid, from the "nav" section of
// the project settings.
#pragma once

#include <string>
#include <vector>

namespace diner {

class ProjectSettings;

struct NavSettings {
  float agentRadius = 0.3f;  // m kept from walls and obstacles
  float agentHeight = 1.8f;  // m of headroom needed
  float agentClimb = 0.3f;   // highest step walked up (m)
  float maxSlope = 45;       // steepest walkable slope (degrees)
  float cellSize = 0.1f;     // horizontal voxel size (m)
  float cellHeight = 0.05f;  // vertical voxel size (m)

  static NavSettings From(const ProjectSettings& settings, std::vector<std::string>& warnings);
};

}  // namespace diner
