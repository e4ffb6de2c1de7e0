/*
 * Flattens a world's enabled lights into a list of records, then picks by index the few that
 * matter for one box. The position's w links the two steps: 0 marks a directional light, 1 a point
 * light. SelectLights takes directional lights first and fills the remaining places with the point
 * lights LightInfluence ranks highest. Its indices hold only for the list they were chosen from.
 */
#include "platform/render/detail/light_selection.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/light.h"

namespace diner::detail {

namespace {
constexpr float kDirectionalDistance = 1e5f;
}  // namespace

void FrameLights(const World& world, Vector3 eye, std::vector<LightData>& out) {
  out.clear();
  for (const Light* l : world.Enabled<Light>()) {
    const Color c = l->color * l->intensity;
    if (l->lightType == LightType::Point) {
      const Vector3 p = l->Owner().Position();
      out.push_back({Vector4(p.x, p.y, p.z, 1), Vector4(c.r, c.g, c.b, l->range)});
    } else {
      // Far enough along the light's back that its rays are parallel and unattenuated.
      const Vector3 p = eye - l->Owner().Forward() * kDirectionalDistance;
      out.push_back(
          {Vector4(p.x, p.y, p.z, 0), Vector4(c.r, c.g, c.b, kDirectionalDistance * 1e3f)});
    }
  }
}

float LightInfluence(const LightData& light, const Aabb& box) {
  const float range = light.color.w;
  if (range <= 0) return 0;
  const Vector3 at(light.position.x, light.position.y, light.position.z);
  // Clamping the light's position to the box gives the nearest point; a light inside has gap 0.
  const float gap = (at - Max(box.min, Min(box.max, at))).Length();
  if (gap >= range) return 0;
  // The shader's fall-off, at the box's nearest point.
  const float t = 1 - gap / range;
  return std::max({light.color.x, light.color.y, light.color.z}) * t * t;
}

int SelectLights(std::span<const LightData> lights, const Aabb& box, int limit, int* chosen) {
  limit = std::clamp(limit, 0, kMaxLights);
  int count = 0;
  for (int i = 0; i < static_cast<int>(lights.size()) && count < limit; ++i)
    if (lights[i].position.w == 0) chosen[count++] = i;
  const int directional = count;
  // Insertion into a short ranked list: strictly stronger moves ahead, so ties keep list order.
  float influence[kMaxLights] = {};
  for (int i = 0; i < static_cast<int>(lights.size()); ++i) {
    if (lights[i].position.w == 0) continue;
    const float f = LightInfluence(lights[i], box);
    if (f <= 0) continue;
    int at = count;
    while (at > directional && influence[at - 1] < f)
      --at;
    if (at >= limit) continue;
    // A full list loses its weakest: with limit 4, one directional light and strengths 0.9, 0.5,
    // 0.2, a new 0.6 goes in at 2 and 0.2 drops out.
    const int end = std::min(count, limit - 1);
    for (int k = end; k > at; --k) {
      chosen[k] = chosen[k - 1];
      influence[k] = influence[k - 1];
    }
    chosen[at] = i;
    influence[at] = f;
    count = std::min(count + 1, limit);
  }
  // Index order lets TakeLightSet see the same set as equal however it was ranked.
  std::sort(chosen, chosen + count);
  return count;
}

}  // namespace diner::detail
