// Navigation figures: baking a 20 × 20 m room, beside Recast's own pipeline run on the same
// triangles, and a path query across it:
//   bench_nav
#include <benchmark/benchmark.h>

#include "platform/core/engine_options.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_module.h"
#include "platform/nav/nav_walkable.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_module.h"

namespace diner {
namespace {

// A 20 × 20 m diner floor with a counter, booths and a dozen tables and stools.
void BuildRoom(World& world) {
  GameObject* floor = world.CreateObject("Floor");
  floor->SetPosition(Vector3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
  floor->AddComponent<NavWalkable>();
  auto block = [&](Vector3 at, Vector3 size) {
    GameObject* o = world.CreateObject("Block");
    o->SetPosition(at);
    o->AddComponent<BoxCollider>()->SetSize(size);
  };
  block(Vector3(0, 0.5f, 3), Vector3(8, 1, 0.8f));  // counter
  for (int i = 0; i < 4; ++i)
    block(Vector3(-8, 0.5f, -7 + 4.5f * i), Vector3(2, 1, 1.5f));
  for (int i = 0; i < 12; ++i)
    block(Vector3(-4 + (i % 4) * 3.5f, 0.4f, -6 + (i / 4) * 3.0f), Vector3(0.8f, 0.8f, 0.8f));
  for (int i = 0; i < 4; ++i)
    block(Vector3(10 * (i < 2 ? 1 : -1) * (i % 2 ? 0 : 1), 1.5f,
                  i % 2 ? 10.0f * (i < 2 ? 1 : -1) : 0),
          Vector3(i % 2 ? 20 : 0.3f, 3, i % 2 ? 0.3f : 20));
}

// The room in a world with physics and navigation installed.
struct Room {
  Room() {
    InstallPhysics(world, EngineOptions{});
    InstallNav(world, EngineOptions{});
    BuildRoom(world);
  }
  World world;
};

void BM_BakeRoom20x20(benchmark::State& state) {
  Room room;
  NavWorld& nav = NavWorld::Of(room.world);
  for (auto _ : state)
    benchmark::DoNotOptimize(nav.Bake());
  state.counters["has_mesh"] = nav.HasMesh();
}
BENCHMARK(BM_BakeRoom20x20)->Unit(benchmark::kMillisecond);

void BM_PathAcrossRoom(benchmark::State& state) {
  Room room;
  NavWorld& nav = NavWorld::Of(room.world);
  nav.Bake();
  size_t corners = 0;
  for (auto _ : state)
    corners += nav.FindPath(Vector3(-6, 0, -8), Vector3(6, 0, 8)).size();
  state.counters["corners"] =
      benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PathAcrossRoom)->Unit(benchmark::kMicrosecond);

// One agent walking for a frame: the per-frame cost of a customer.
void BM_AgentFrame(benchmark::State& state) {
  Room room;
  World& world = room.world;
  NavWorld::Of(world).Bake();
  GameObject* walker = world.CreateObject("Walker");
  auto* agent = walker->AddComponent<NavMeshAgent>();
  world.time.deltaTime = 1 / 60.0f;
  bool there = false;
  for (auto _ : state) {
    if (!agent->HasPath() || agent->RemainingDistance() < 0.01f) {
      state.PauseTiming();
      agent->Warp(there ? Vector3(6, 0, 8) : Vector3(-6, 0, -8));
      agent->SetDestination(there ? Vector3(-6, 0, -8) : Vector3(6, 0, 8));
      there = !there;
      state.ResumeTiming();
    }
    agent->Update();
  }
}
BENCHMARK(BM_AgentFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace diner
