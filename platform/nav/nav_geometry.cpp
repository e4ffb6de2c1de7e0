#include "platform/nav/detail/nav_geometry.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_walkable.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace diner::detail {

namespace {

// The eight corners of a local box, in world space.
void AddBox(NavGeometry& g, const GameObject& o, Vector3 center, Vector3 size, bool walkable) {
  const Vector3 h = size * 0.5f;
  Vector3 p[8];
  for (int i = 0; i < 8; ++i)
    p[i] = o.TransformPoint(center +
                            Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
  static const int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                   {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  for (const auto& f : kFaces) {
    g.AddTriangle(p[f[0]], p[f[1]], p[f[2]], walkable);
    g.AddTriangle(p[f[0]], p[f[2]], p[f[3]], walkable);
  }
}

// False when a vertex from `first` on is not finite or beyond kMaxNavCoordinate.
bool WithinWorld(const std::vector<float>& vertices, size_t first) {
  for (size_t i = first; i < vertices.size(); ++i)
    if (!(std::fabs(vertices[i]) <= kMaxNavCoordinate)) return false;  // NaN fails too
  return true;
}

}  // namespace

void NavGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c, bool isWalkable) {
  const int base = static_cast<int>(vertices.size() / 3);
  for (Vector3 v : {a, b, c})
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
  triangles.insert(triangles.end(), {base, base + 1, base + 2});
  walkable.push_back(isWalkable);
}

NavGeometry CollectNavGeometry(const World& world) {
  NavGeometry g;
  for (Collider* c : world.FindAll<Collider>()) {
    if (!c->IsActiveAndEnabled() || c->IsTrigger() || dynamic_cast<CharacterController*>(c))
      continue;
    // Things that move (bodies, walkers) are neither ground nor obstacles.
    if (c->Owner().GetComponentInParent<Rigidbody>() ||
        c->Owner().GetComponentInParent<NavMeshAgent>())
      continue;
    const NavWalkable* mark = c->Owner().GetComponentInParent<NavWalkable>();
    const bool walkable = mark && mark->walkable;
    const GameObject& o = c->Owner();
    const size_t firstVertex = g.vertices.size();
    const size_t firstTriangle = g.triangles.size();
    if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
      AddBox(g, o, box->Center(), box->Size(), walkable);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(c)) {
      const float d = sphere->Radius() * 2;
      AddBox(g, o, sphere->Center(), Vector3(d, d, d), walkable);  // a blocky stand-in suffices
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(c)) {
      const float d = capsule->Radius() * 2;
      Vector3 size(d, d, d);
      size[std::clamp(capsule->Direction(), 0, 2)] = std::max(d, capsule->Height());
      AddBox(g, o, capsule->Center(), size, walkable);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(c); mesh && mesh->Mesh()) {
      const MeshData& m = *mesh->Mesh().Get();
      for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const uint32_t a = m.indices[i], b = m.indices[i + 1], d = m.indices[i + 2];
        if (a >= m.positions.size() || b >= m.positions.size() || d >= m.positions.size()) continue;
        g.AddTriangle(o.TransformPoint(m.positions[a]), o.TransformPoint(m.positions[b]),
                      o.TransformPoint(m.positions[d]), walkable);
      }
    }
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
