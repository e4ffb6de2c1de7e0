// The navigation service: bakes the nav-mesh when a scene has loaded and answers path queries
// for the walking agents.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/service.h"
#include "platform/nav/nav_cache.h"
#include "platform/nav/nav_settings.h"

namespace diner {

class World;

// Where a walker last came to on the mesh: the next slide from that very point starts on the
// same polygon without searching the mesh around it for one. Zero-initialised: not on the mesh.
struct NavSpot {
  uint64_t poly = 0;
  uint32_t mesh = 0;  // the mesh the polygon belongs to (NavWorld counts its meshes)
  Vector3 at;
};

class NavWorld final : public Service {
 public:
  NavWorld(World& world, NavSettings settings);
  ~NavWorld() override;

  // The world's navigation service; installs one with default settings when the engine did not.
  static NavWorld& Of(World& world);

  // Bakes from the scene's colliders now (see NavWalkable). Returns "" or what went wrong; an
  // empty scene gives an empty mesh, not an error. Cost: about 100 ms for a 20 × 20 m room,
  // or reading a file when the cache holds this scene's mesh baked from the same geometry
  // and settings.
  std::string Bake();
  // Where baked meshes are kept between runs (none by default; the engine sets one beside
  // the stored settings).
  void SetCache(NavCache cache) { cache_ = std::move(cache); }
  // The last Bake read its mesh from the cache.
  bool FromCache() const { return fromCache_; }
  bool HasMesh() const;
  const NavSettings& Settings() const { return settings_; }

  // The mesh point nearest `point` within `searchExtents` (half sizes); false when none.
  bool NearestPoint(Vector3 point, Vector3& onMesh, Vector3 searchExtents = Vector3(2, 4, 2)) const;
  // Corners of the shortest path from `from` to `to` (both snapped to the mesh), `from` first.
  // Empty when no mesh or no path; a partial path ends at the reachable point nearest `to`.
  std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;
  // Slides from `from` toward `to` along the mesh surface, stopping at walls; the result lies
  // on the mesh (height included). `spot` is the walker's: read when `from` is where it says,
  // then set to where the slide ended.
  Vector3 MoveAlongSurface(Vector3 from, Vector3 to, NavSpot& spot) const;

  void OnSceneLoaded() override;  // bakes

  struct Impl;

 private:
  World& world_;
  NavSettings settings_;
  NavCache cache_;
  bool fromCache_ = false;
  std::unique_ptr<Impl> impl_;
};

}  // namespace diner
