// Which of the frame's lights light one object. The lit shader has kMaxLights slots; the diner
// has more lamps, pilots and signals on at once than that, but few of them reach any one
// object. Directional lights are always kept (the moon never goes out because the phone
// rings); point lights are ranked by their influence on the object.
#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/ray.h"

namespace diner {
class World;
}  // namespace diner

namespace diner::detail {

// Shader slots for lights. The diner has ten on at once at night (five lamps, the road lamp,
// the moon, the fuse box's pilot, the coffee machine ready, the phone ringing) and six in the
// power cut; the most that reach one object is eight, the roof's at night
// (tests/content/diner_lights_test.cpp).
inline constexpr int kMaxLights = 8;

struct LightData {
  Vector4 position;  // xyz position (directional lights: far away); w 1 = point, 0 = directional
  Vector4 color;     // rgb colour times intensity; a = range
};

// Every light that is on, in the world's order (stable from frame to frame); directional
// lights as points far behind `eye` with a range no object reaches past.
void FrameLights(const World& world, Vector3 eye, std::vector<LightData>& out);

// How much a point light gives an object in the world box `box`: its strongest channel times
// the fall-off at the box's nearest point; 0 when it does not reach.
float LightInfluence(const LightData& light, const Aabb& box);

// Writes to `chosen` the indices into `lights` of at most `limit` (up to kMaxLights) lights
// for the object in the world box `box`, ascending, and returns how many: every directional light,
// then the point lights that reach the box, the most influential first. Equal influence keeps the
// light earlier in the list, so a tie chooses the same light every frame.
int SelectLights(std::span<const LightData> lights, const Aabb& box, int limit, int* chosen);

}  // namespace diner::detail
