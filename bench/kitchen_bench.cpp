// Kitchen figures: one physics step with 30 items resting in station triggers (every stay
// callback included), and a whole headless frame of the station room.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_options.h"
#include "customers/game_manager.h"
#include "kitchen/bun.h"
#include "kitchen/crafting_station.h"
#include "kitchen/grill.h"
#include "kitchen/hotdog.h"
#include "kitchen/item_ids.h"
#include "kitchen/making_station.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "player/player_controller.h"

namespace diner {
namespace {

constexpr float kStep = 0.02f;

GameObject* StaticBox(World& world, const char* name, Vector3 position, Vector3 size) {
  GameObject* box = world.CreateObject(name);
  box->SetPosition(position);
  box->AddComponent<BoxCollider>()->size = size;
  return box;
}

template <class T>
T* Station(World& world, const char* name, Vector3 position, Vector3 size) {
  GameObject* object = StaticBox(world, name, position, size);
  object->GetComponent<BoxCollider>()->isTrigger = true;
  return object->AddComponent<T>();
}

template <class T>
T* Item(World& world, GameObject* parent, int id, Vector3 position) {
  GameObject* object = world.CreateObject("Item", parent);
  object->SetPosition(position);
  auto* mesh = object->AddComponent<MeshRenderer>();
  mesh->size = Vector3(0.1f, 0.04f, 0.1f);
  object->AddComponent<Rigidbody>()->mass = 0.1f;
  object->AddComponent<BoxCollider>()->size = mesh->size;
  T* item = object->AddComponent<T>();
  item->grabObjectID = id;
  return item;
}

// Ten sausages on the grill, ten sausages refused by the crafting station's bun (the path
// that refreshes the bun's mesh list every step), ten leaves refused by the making station.
void BM_StationStep30Items(benchmark::State& state) {
  World world;
  InstallEngine(world, BenchOptions("diner-kitchen-bench"));
  world.CreateObject("Managers")->AddComponent<GameManager>();
  GameObject* items = world.CreateObject("Items");
  GameManager::instance->currentGrabObjects = items;
  StaticBox(world, "Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));

  auto* grill = Station<Grill>(world, "Grill", Vector3(-2, 0.15f, 0), Vector3(1.5f, 0.3f, 1.5f));
  // Slow enough that the sausages stay raw (a steady state), fast enough to count contacts.
  grill->grillSpeed = 0.001f;
  auto* crafting =
      Station<CraftingStation>(world, "Crafting", Vector3(0, 0.15f, 0), Vector3(1.5f, 0.3f, 1.5f));
  crafting->bunPos = world.CreateObject("BunPos", &crafting->Owner());
  Station<MakingStation>(world, "Making", Vector3(2, 0.15f, 0), Vector3(1.5f, 0.3f, 1.5f));

  Item<Bun>(world, items, item_id::kBurgerBun, Vector3(0, 0.02f, 0));
  std::vector<Hotdog*> grilled;
  for (int i = 0; i < 10; ++i) {
    const Vector3 offset(-0.5f + 0.25f * (i % 5), 0.03f, -0.3f + 0.6f * (i / 5));
    grilled.push_back(Item<Hotdog>(world, items, item_id::kSausage, Vector3(-2, 0, 0) + offset));
    Item<Hotdog>(world, items, item_id::kSausage, Vector3(0, 0, 0.1f) + offset * 1.1f);
    Item<GrabObject>(world, items, item_id::kLettuce, Vector3(2, 0, 0) + offset);
  }
  for (int i = 0; i < 100; ++i)
    world.Frame(kStep);  // settle

  PhysicsWorld& physics = PhysicsWorld::Of(world);
  float cookedBefore = 0;
  for (const Hotdog* sausage : grilled)
    cookedBefore += sausage->cookValue;
  world.time.deltaTime = kStep;
  world.time.inFixedStep = true;
  for (auto _ : state)
    physics.OnPhysicsStep(kStep);
  world.time.inFixedStep = false;
  // Proof that every resting sausage reached the grill on every step: 10 expected.
  float cooked = -cookedBefore;
  for (const Hotdog* sausage : grilled)
    cooked += sausage->cookValue;
  state.counters["grillContactsPerStep"] =
      cooked / (kStep * grill->grillSpeed * static_cast<float>(state.iterations()));
}
BENCHMARK(BM_StationStep30Items)->Unit(benchmark::kMicrosecond);

// The station room as `make run` opens it, the player standing still at the counter.
void BM_StationRoomFrame(benchmark::State& state) {
  World world;
  InstallEngine(world, BenchOptions("diner-kitchen-bench"));
  const std::string error = world.LoadSceneNow("kitchen_stations");
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 120; ++i)
    world.Frame(1.0f / 60);  // settle
  for (auto _ : state)
    world.Frame(1.0f / 60);
}
BENCHMARK(BM_StationRoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace diner
