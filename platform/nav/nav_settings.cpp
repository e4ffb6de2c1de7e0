/*
 * Reads the bake settings one by one over the struct's defaults, collecting a warning for each
 * value refused.
 */
#include "platform/nav/nav_settings.h"

#include <cmath>

#include "platform/physics/project_settings.h"

namespace diner {

NavSettings NavSettings::From(const ProjectSettings& settings, std::vector<std::string>& warnings) {
  NavSettings s;
  const auto read = [&](const char* key, float& field, float lo, float hi) {
    // A value out of range leaves the default: maxSlope 90 is refused and 45 stays. The lower
    // bounds of the cell sizes keep Bake from dividing by zero.
    const float v = settings.Number("nav", key, field);
    if (std::isfinite(v) && v >= lo && v <= hi)
      field = v;
    else
      warnings.push_back(std::string("project settings: nav.") + key + " must lie in [" +
                         std::to_string(lo) + ", " + std::to_string(hi) + "]");
  };
  read("agentRadius", s.agentRadius, 0, 5);
  read("agentHeight", s.agentHeight, 0.1f, 10);
  read("agentClimb", s.agentClimb, 0, 5);
  read("maxSlope", s.maxSlope, 0, 89);
  read("cellSize", s.cellSize, 0.01f, 2);
  read("cellHeight", s.cellHeight, 0.01f, 2);
  return s;
}

}  // namespace diner
