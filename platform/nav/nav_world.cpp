/*
 * Builds one Detour tile from the scene's geometry with Recast, or loads it from the cache, and
 * answers nearest-point, path and slide queries on it. OnSceneLoaded runs Bake, which drops the
 * old mesh, tries the cache, and otherwise voxelizes, filters and polygonizes the triangles; both
 * ways end in Impl::Use, which sets up mesh and query together. The queries start from a polygon
 * found by Impl::Nearest, or from the one a walker's NavSpot remembers. Without a mesh they report
 * nothing found, and a slide returns its target unchanged.
 */
#include "platform/nav/nav_world.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "platform/core/world.h"
#include "platform/nav/detail/nav_geometry.h"

namespace diner {

namespace {

// Bounds both the polygons of a path and its straight corners, which FindPath keeps in arrays on
// the stack.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxVertsPerPoly = 6;
constexpr unsigned short kWalkFlag = 1;
constexpr double kMaxGridSide = 4096;  // cells along x or z

// Owns the intermediate results of a bake, so that each early return in Bake frees whatever was
// built up to then; the free functions accept null.
struct RecastParts {
  rcHeightfield* solid = nullptr;
  rcCompactHeightfield* compact = nullptr;
  rcContourSet* contours = nullptr;
  rcPolyMesh* polys = nullptr;
  rcPolyMeshDetail* detail = nullptr;
  ~RecastParts() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

}  // namespace

struct NavWorld::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  uint32_t meshCount = 0;  // meshes set up so far: a NavSpot names the one it was found on

  Impl() {
    // Queries see only polygons carrying this flag, which Bake sets on the walkable ones.
    filter.setIncludeFlags(kWalkFlag);
    filter.setExcludeFlags(0);
  }
  ~Impl() { Clear(); }
  // Takes `data` (a tile made by dtCreateNavMeshData, freed here on failure) as the mesh.
  bool Use(unsigned char* data, int size);
  // The query refers to the mesh, so it goes first. meshCount is left alone: a NavSpot from a
  // dropped mesh must not match a later one.
  void Clear() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    query = nullptr;
    mesh = nullptr;
  }
  // Returns 0 when there is no mesh or no polygon within the half sizes `extents`; `onMesh` is
  // then not to be read.
  dtPolyRef Nearest(Vector3 p, Vector3 extents, float* onMesh) const {
    dtPolyRef ref = 0;
    const float centre[3] = {p.x, p.y, p.z};
    const float half[3] = {extents.x, extents.y, extents.z};
    if (!query || dtStatusFailed(query->findNearestPoly(centre, half, &filter, &ref, onMesh)))
      return 0;
    return ref;
  }
};

NavWorld::NavWorld(World& world, NavSettings settings)
    : world_(world), settings_(settings), impl_(std::make_unique<Impl>()) {}

NavWorld::~NavWorld() = default;

NavWorld& NavWorld::Of(World& world) {
  if (NavWorld* n = world.GetService<NavWorld>()) return *n;
  return *world.AddService(std::make_unique<NavWorld>(world, NavSettings()));
}

// Use sets up mesh and query together or clears both, so the query alone tells.
bool NavWorld::HasMesh() const {
  return impl_->query != nullptr;
}

// A failed bake is only a warning: the scene runs on without a mesh.
void NavWorld::OnSceneLoaded() {
  const std::string error = Bake();
  if (!error.empty()) world_.log.Warning("nav-mesh: " + error);
}

bool NavWorld::Impl::Use(unsigned char* data, int size) {
  mesh = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh owns `data` once init succeeds. Only a failed init has to free
  // it here; after that, Clear releases it along with the mesh.
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Clear();
    return false;
  }
  query = dtAllocNavMeshQuery();
  if (!query || dtStatusFailed(query->init(mesh, 2048))) {
    Clear();
    return false;
  }
  // The first mesh gets number 1, so a zero-initialised NavSpot matches none.
  ++meshCount;
  return true;
}

std::string NavWorld::Bake() {
  // Dropping the old mesh first means that every failure below leaves no mesh rather than that of
  // an earlier scene.
  impl_->Clear();
  fromCache_ = false;
  const detail::NavGeometry geometry = detail::CollectNavGeometry(world_);
  if (geometry.outside)
    return geometry.outside->Path() + " reaches beyond " +
           std::to_string(static_cast<int>(detail::kMaxNavCoordinate)) +
           " m from the origin (or is not a finite number); no nav-mesh baked";
  if (geometry.Empty()) return "";
  const uint64_t key = cache_.Enabled() ? NavCache::KeyOf(geometry, settings_) : 0;
  if (cache_.Enabled()) {
    std::string why;
    std::vector<unsigned char> kept = cache_.Load(world_.SceneName(), key, why);
    if (!kept.empty()) {
      // The tile is copied into Detour's own allocator because the mesh will release it with
      // dtFree. When Use fails it has already freed the copy, and the bake goes on from the
      // geometry.
      auto* data =
          static_cast<unsigned char*>(dtAlloc(static_cast<int>(kept.size()), DT_ALLOC_PERM));
      if (data) std::memcpy(data, kept.data(), kept.size());
      if (data && impl_->Use(data, static_cast<int>(kept.size()))) {
        fromCache_ = true;
        return "";
      }
      why = cache_.PathOf(world_.SceneName()) + " holds no usable nav-mesh";
    }
    if (!why.empty()) world_.log.Info("nav-mesh: " + why + "; baked again");
  }
  const NavSettings& s = settings_;
  const int nverts = static_cast<int>(geometry.vertices.size() / 3);
  const int ntris = static_cast<int>(geometry.triangles.size() / 3);

  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Sizes become whole cells, rounded to the strict side: headroom and radius up, climb down. With
  // cells 0.05 m high and 0.1 m wide, a height of 1.83 m gives 37 cells, a climb of 0.33 m gives 6
  // and a radius of 0.25 m gives 3.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Counted in cells: at 0.1 m a cell, isolated patches under 64 cells (0.64 m²) are dropped, and
  // regions under 400 cells (4 m²) are merged into neighbours where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kMaxVertsPerPoly;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(geometry.vertices.data(), nverts, cfg.bmin, cfg.bmax);
  // Counted in doubles: a wide area over a small cell overflows Recast's int arithmetic.
  const double cellsX = std::ceil((static_cast<double>(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs);
  const double cellsZ = std::ceil((static_cast<double>(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs);
  // Written as a negation so that a NaN size is refused too. At 0.1 m a cell, a side of 500 m
  // needs 5000 cells and fails.
  if (!(cellsX <= kMaxGridSide && cellsZ <= kMaxGridSide))
    return "the walkable area is too large for the cell size";
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  // Ground is walkable where it is flat enough; everything else only blocks.
  const float minUp = std::cos(s.maxSlope * kDeg2Rad);
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
  for (int t = 0; t < ntris; ++t) {
    if (!geometry.walkable[static_cast<size_t>(t)]) continue;
    const float* a = &geometry.vertices[3 * static_cast<size_t>(geometry.triangles[3 * t])];
    const float* b = &geometry.vertices[3 * static_cast<size_t>(geometry.triangles[3 * t + 1])];
    const float* c = &geometry.vertices[3 * static_cast<size_t>(geometry.triangles[3 * t + 2])];
    const Vector3 n = Cross(Vector3(b[0] - a[0], b[1] - a[1], b[2] - a[2]),
                            Vector3(c[0] - a[0], c[1] - a[1], c[2] - a[2]))
                          .Normalized();
    // The absolute value makes the triangle's winding irrelevant. With maxSlope 45 the limit is
    // about 0.707: a 30° slope (0.866) passes, a 60° one (0.5) stays RC_NULL_AREA and is still
    // rasterized as an obstacle.
    if (std::fabs(n.y) >= minUp) areas[static_cast<size_t>(t)] = RC_WALKABLE_AREA;
  }

  // Logging and timers are off, so the returned strings are the only account of which step failed.
  rcContext ctx(false);
  RecastParts r;
  r.solid = rcAllocHeightfield();
  if (!r.solid || !rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch))
    return "out of memory for the height field";
  if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), nverts, geometry.triangles.data(),
                            areas.data(), ntris, *r.solid, cfg.walkableClimb))
    return "rasterizing failed";
  // This filter makes low steps walkable again and would undo the ledge filter's work, so it has
  // to run before it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);
  r.compact = rcAllocCompactHeightfield();
  if (!r.compact ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.compact))
    return "building the compact height field failed";
  // Shrinks the ground by the agent's radius, which lets the queries treat a walker as a point. It
  // must come before the distance field and the regions, which are built from what is left.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact)) return "eroding failed";
  if (!rcBuildDistanceField(&ctx, *r.compact)) return "building the distance field failed";
  if (!rcBuildRegions(&ctx, *r.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return "building regions failed";
  r.contours = rcAllocContourSet();
  if (!r.contours ||
      !rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours))
    return "building contours failed";
  r.polys = rcAllocPolyMesh();
  if (!r.polys || !rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.polys))
    return "building polygons failed";
  r.detail = rcAllocPolyMeshDetail();
  if (!r.detail || !rcBuildPolyMeshDetail(&ctx, *r.polys, *r.compact, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *r.detail))
    return "building the detail mesh failed";
  // Returns before the cache is written, so a scene with nothing to walk on is baked anew at each
  // load.
  if (r.polys->npolys == 0) return "";  // nothing walkable: an empty mesh
  for (int i = 0; i < r.polys->npolys; ++i)
    r.polys->flags[i] = r.polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  dtNavMeshCreateParams params;
  std::memset(&params, 0, sizeof(params));
  params.verts = r.polys->verts;
  params.vertCount = r.polys->nverts;
  params.polys = r.polys->polys;
  params.polyAreas = r.polys->areas;
  params.polyFlags = r.polys->flags;
  params.polyCount = r.polys->npolys;
  params.nvp = r.polys->nvp;
  params.detailMeshes = r.detail->meshes;
  params.detailVerts = r.detail->verts;
  params.detailVertsCount = r.detail->nverts;
  params.detailTris = r.detail->tris;
  params.detailTriCount = r.detail->ntris;
  // Detour takes these three in metres, unlike the cell counts given to Recast above.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, r.polys->bmin);
  rcVcopy(params.bmax, r.polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return "too many polygons for one nav-mesh tile";
  // Stored before Use, which takes over `data` and may free it. Failing to store costs only a log
  // line; the mesh is still used.
  if (cache_.Enabled()) {
    std::string why;
    if (!cache_.Store(world_.SceneName(), key, data, static_cast<size_t>(size), why))
      world_.log.Info("nav-mesh: not kept: " + why);
  }
  if (!impl_->Use(data, size)) return "the nav-mesh could not be set up";
  return "";
}

// On false `onMesh` keeps the caller's value.
bool NavWorld::NearestPoint(Vector3 point, Vector3& onMesh, Vector3 searchExtents) const {
  float p[3];
  if (!impl_->Nearest(point, searchExtents, p)) return false;
  onMesh = Vector3(p[0], p[1], p[2]);
  return true;
}

std::vector<Vector3> NavWorld::FindPath(Vector3 from, Vector3 to) const {
  std::vector<Vector3> corners;
  const Vector3 extents(2, 4, 2);
  float start[3], end[3];
  const dtPolyRef startRef = impl_->Nearest(from, extents, start);
  const dtPolyRef endRef = impl_->Nearest(to, extents, end);
  if (!startRef || !endRef) return corners;
  // A route of more polygons than fit is cut at its far end and then handled as a partial path
  // below.
  dtPolyRef polys[kMaxPathPolys];
  int npolys = 0;
  if (dtStatusFailed(impl_->query->findPath(startRef, endRef, start, end, &impl_->filter, polys,
                                            &npolys, kMaxPathPolys)) ||
      npolys == 0)
    return corners;
  // A partial path ends at the reachable point nearest the goal.
  if (polys[npolys - 1] != endRef) {
    float closest[3];
    // Moves the end point onto the last polygon reached, so that the corners finish there and not
    // at a goal outside the polygon chain.
    if (dtStatusSucceed(impl_->query->closestPointOnPoly(polys[npolys - 1], end, closest, nullptr)))
      dtVcopy(end, closest);
  }
  float straight[kMaxPathPolys * 3];
  int count = 0;
  if (dtStatusFailed(impl_->query->findStraightPath(start, end, polys, npolys, straight, nullptr,
                                                    nullptr, &count, kMaxPathPolys)))
    return corners;
  for (int i = 0; i < count; ++i)
    corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
  return corners;
}

Vector3 NavWorld::MoveAlongSurface(Vector3 from, Vector3 to, NavSpot& spot) const {
  float start[3] = {from.x, from.y, from.z};
  dtPolyRef startRef = 0;
  // The remembered polygon serves only the same mesh and the exact same position. An object moved
  // by anything else in between gets a fresh search, which also snaps the start to the mesh.
  if (impl_->query && spot.poly && spot.mesh == impl_->meshCount && spot.at == from &&
      impl_->mesh->isValidPolyRef(static_cast<dtPolyRef>(spot.poly)))
    startRef = static_cast<dtPolyRef>(spot.poly);
  else
    startRef = impl_->Nearest(from, Vector3(2, 4, 2), start);
  // Cleared before the early returns, so a failed slide leaves no stale polygon and the next call
  // searches again.
  spot = NavSpot();
  if (!startRef) return to;
  const float target[3] = {to.x, to.y, to.z};
  float result[3];
  dtPolyRef visited[16];
  int nvisited = 0;
  if (dtStatusFailed(impl_->query->moveAlongSurface(startRef, start, target, &impl_->filter, result,
                                                    visited, &nvisited, 16)) ||
      nvisited == 0)
    return to;
  // The slide does not follow the surface's height, so it is looked up on the last polygon
  // visited; if that fails, the slide's own height stays.
  float h = result[1];
  impl_->query->getPolyHeight(visited[nvisited - 1], result, &h);
  // The returned point is the one stored, so a walker placed exactly there meets the equality test
  // on its next call.
  spot = {visited[nvisited - 1], impl_->meshCount, Vector3(result[0], h, result[2])};
  return spot.at;
}

}  // namespace diner
