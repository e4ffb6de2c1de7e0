/*
 * Gathers the triangles of the world's still colliders into one list for the bake, marking each as
 * ground or obstacle. Each collider is added whole and then checked, and one that reaches too far
 * is taken out again by cutting the arrays back to their earlier sizes.
 */
#include "platform/nav/detail/nav_geometry.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_walkable.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace diner::detail {

namespace {

// False when a vertex from `first` on is not finite or beyond kMaxNavCoordinate.
bool WithinWorld(const std::vector<float>& vertices, size_t first) {
  for (size_t i = first; i < vertices.size(); ++i)
    if (!(std::fabs(vertices[i]) <= kMaxNavCoordinate)) return false;  // NaN fails too
  return true;
}

}  // namespace

void NavGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c, bool isWalkable) {
  // Corners are not shared between triangles: with 18 floats stored, base is 6 and the new indices
  // are 6, 7 and 8.
  const int base = static_cast<int>(vertices.size() / 3);
  for (Vector3 v : {a, b, c})
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
  triangles.insert(triangles.end(), {base, base + 1, base + 2});
  walkable.push_back(isWalkable);
}

NavGeometry CollectNavGeometry(const World& world) {
  NavGeometry g;
  std::vector<Vector3> corners;
  for (Collider* c : world.FindAll<Collider>()) {
    if (!c->IsActiveAndEnabled() || c->IsTrigger()) continue;
    // Things that move (bodies, walkers) are neither ground nor obstacles.
    if (c->Owner().GetComponentInParent<Rigidbody>() ||
        c->Owner().GetComponentInParent<NavMeshAgent>())
      continue;
    const NavWalkable* mark = c->Owner().GetComponentInParent<NavWalkable>();
    // Ground has to be marked: a collider with no NavWalkable, or one switched off, counts as an
    // obstacle.
    const bool walkable = mark && mark->walkable;
    const GameObject& o = c->Owner();
    const size_t firstVertex = g.vertices.size();
    // Counts indices, three per triangle, hence the division by 3 when `walkable` is cut back.
    const size_t firstTriangle = g.triangles.size();
    corners.clear();
    c->AppendTriangles(corners);
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
      g.AddTriangle(corners[i], corners[i + 1], corners[i + 2], walkable);
    if (!WithinWorld(g.vertices, firstVertex)) {
      if (!g.outside) g.outside = &o;
      g.vertices.resize(firstVertex);
      g.triangles.resize(firstTriangle);
      g.walkable.resize(firstTriangle / 3);
    }
  }
  return g;
}

}  // namespace diner::detail
