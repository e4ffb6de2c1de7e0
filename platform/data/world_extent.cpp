/*
 * Walks object trees depth first, a parent before its children, and returns the text for the first
 * object whose position, rotation or scale is out of bounds. An empty string from Check means keep
 * going; any other ends the walk and travels up unchanged.
 */
#include "platform/data/world_extent.h"

#include <cmath>
#include <cstdio>

#include "platform/core/game_object.h"

namespace diner {
namespace {

bool Within(Vector3 v) {
  // Written so that NaN fails.
  return std::fabs(v.x) <= kMaxWorldCoordinate && std::fabs(v.y) <= kMaxWorldCoordinate &&
         std::fabs(v.z) <= kMaxWorldCoordinate;
}

std::string Text(Vector3 v) {
  // %g prints a float in at most 12 characters (-1.17549e-38), so three with their punctuation
  // need 43 bytes, terminator included.
  char s[96];
  std::snprintf(s, sizeof s, "(%g, %g, %g)", v.x, v.y, v.z);
  return s;
}

std::string Check(const GameObject& object) {
  const std::string limit = std::to_string(static_cast<int>(kMaxWorldCoordinate));
  if (!Within(object.Position()))
    return object.Path() + ": position " + Text(object.Position()) + " lies beyond " + limit +
           " m from the origin";
  const Quaternion r = object.LocalRotation();
  if (!(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) && std::isfinite(r.w)))
    return object.Path() + ": rotation " + Text(object.LocalEulerAngles()) + " is not a rotation";
  // Magnitude counts, so a scale of -1 passes, while infinity and NaN fail.
  if (!Within(object.LocalScale()))
    return object.Path() + ": scale " + Text(object.LocalScale()) + " is larger than " + limit;
  for (const auto& child : object.Children())
    if (std::string e = Check(*child); !e.empty()) return e;
  return "";
}

}  // namespace

std::string CheckWorldExtent(const std::vector<std::unique_ptr<GameObject>>& roots) {
  for (const auto& root : roots)
    if (std::string e = Check(*root); !e.empty()) return e;
  return "";
}

}  // namespace diner
