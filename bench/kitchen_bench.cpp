// Kitchen figures: one physics step with 30 items resting in station triggers (every stay
// callback included), and a whole headless frame of the station room with N items in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/bench_options.h"
#include "bench/callgrind_marks.h"
#include "game/game_manager.h"
#include "game/item_kinds.h"
#include "kitchen/bun.h"
#include "kitchen/crafting_station.h"
#include "kitchen/grill.h"
#include "kitchen/hotdog.h"
#include "kitchen/making_station.h"
#include "platform/audio/audio_system.h"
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
  box->AddComponent<BoxCollider>()->SetSize(size);
  return box;
}

template <class T>
T* Station(World& world, const char* name, Vector3 position, Vector3 size) {
  GameObject* object = StaticBox(world, name, position, size);
  object->GetComponent<BoxCollider>()->SetTrigger(true);
  return object->AddComponent<T>();
}

template <class T>
T* Item(World& world, GameObject* parent, int id, Vector3 position) {
  GameObject* object = world.CreateObject("Item", parent);
  object->SetPosition(position);
  auto* mesh = object->AddComponent<MeshRenderer>();
  mesh->size = Vector3(0.1f, 0.04f, 0.1f);
  object->AddComponent<Rigidbody>()->SetMass(0.1f);
  object->AddComponent<BoxCollider>()->SetSize(mesh->size);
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

//---- The station room with N items on its floor --------------------------------------------------
// The room as `make run` opens it, the player standing still at the counter, with `count`
// lettuce leaves laid out on the floor behind the player, settled until they sleep (or kept
// awake by a WakeUp each frame). The cost of one item is the frame's time over the empty
// room's, divided by N: its counter "us_per_item".

// Spots for leaves on the free floor: between the side counters, in front of the bins,
// clear of the player; leaves beyond these lie on the first ones.
std::vector<Vector3> FreeFloor() {
  std::vector<Vector3> out;
  for (float z = -2.2f; z < 0.55f; z += 0.125f)
    for (float x = -2.0f; x < 2.01f; x += 0.135f)
      if (z < -0.7f || std::fabs(x) > 0.75f) out.emplace_back(x, 0.008f, z);
  return out;
}

struct StationRoom {
  World world;
  std::vector<Ref<Rigidbody>> leaves;
  std::string error;

  explicit StationRoom(int count) {
    InstallEngine(world, BenchOptions("diner-kitchen-bench"));
    error = world.LoadSceneNow("kitchen_stations");
    if (!error.empty()) return;
    const Asset<Template> lettuce = world.assets.Get<Template>("Lettuce");
    GameObject* items = world.Find("Items");
    if (!lettuce || !items) {
      error = "no lettuce template or Items object";
      return;
    }
    const std::vector<Vector3> spots = FreeFloor();
    for (int i = 0; i < count; ++i) {
      const auto n = static_cast<size_t>(i);
      const Vector3 at =
          spots[n % spots.size()] + Vector3(0, 0.017f * static_cast<float>(n / spots.size()), 0);
      GameObject* leaf = world.Instantiate(*lettuce.Get(), at, Quaternion::Identity(), items);
      leaves.push_back(leaf->GetComponent<Rigidbody>());
    }
    for (int i = 0; i < 400; ++i)
      world.Frame(1.0f / 60);  // settle
    if (Lost() > 0) error = std::to_string(Lost()) + " leaves were taken away while settling";
  }
  int Lost() const {
    return static_cast<int>(
        std::count_if(leaves.begin(), leaves.end(), [](auto& r) { return !r; }));
  }
  int Awake() const {
    int awake = 0;
    for (const Ref<Rigidbody>& rb : leaves)
      awake += rb && !rb->IsSleeping() ? 1 : 0;
    return awake;
  }
};

// The empty room's frame in this run, in µs: the base of every per-item figure.
double emptyRoomFrameUs = 0;

void RunStationRoom(benchmark::State& state, bool keepAwake) {
  const int count = static_cast<int>(state.range(0));
  StationRoom room(count);
  if (!room.error.empty()) {
    state.SkipWithError(room.error.c_str());
    return;
  }
  auto frame = [&] {
    if (keepAwake)
      for (const Ref<Rigidbody>& rb : room.leaves)
        if (rb) rb->WakeUp();
    room.world.Frame(1.0f / 60);
  };
  CountUnderCallgrind(std::string(keepAwake ? "awake " : "resting ") + std::to_string(count), 100,
                      frame);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    frame();
  const double frameUs =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  if (count == 0) emptyRoomFrameUs = frameUs;
  state.counters["awake"] = room.Awake();
  state.counters["lost"] = room.Lost();
  if (count > 0 && emptyRoomFrameUs > 0)
    state.counters["us_per_item"] = (frameUs - emptyRoomFrameUs) / count;
}

void BM_StationRoomFrame_Resting(benchmark::State& state) {
  RunStationRoom(state, false);
}
BENCHMARK(BM_StationRoomFrame_Resting)
    ->Arg(0)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

void BM_StationRoomFrame_Awake(benchmark::State& state) {
  RunStationRoom(state, true);
}
BENCHMARK(BM_StationRoomFrame_Awake)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

//---- A tumbling pile
//---------------------------------------------------------------------------------
// N cheddar slices dropped together onto the station room's floor, the first two seconds
// while they tumble: every landing and every knock between slices asks for a drop sound. The
// time is that of one frame; "voices" is the most that sounded at once, bounded by the cap.
void BM_TumblingPileOfCheddar(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  constexpr int kFrames = 120;
  int voices = 0;
  for (auto _ : state) {
    StationRoom room(0);
    const Asset<Template> cheddar = room.world.assets.Get<Template>("Cheddar");
    GameObject* items = room.world.Find("Items");
    if (!room.error.empty() || !cheddar || !items) {
      state.SkipWithError(room.error.empty() ? "no cheddar template" : room.error.c_str());
      return;
    }
    const std::vector<Vector3> spots = FreeFloor();
    for (int i = 0; i < count; ++i) {
      const auto n = static_cast<size_t>(i % 40);
      const Vector3 at = spots[n * 3 % spots.size()] + Vector3(0, 0.5f + 0.05f * (i / 40), 0);
      room.world.Instantiate(*cheddar.Get(), at, Quaternion::Euler(Vector3(i * 7.0f, i * 13.0f, 0)),
                             items);
    }
    auto* audio = room.world.GetService<AudioSystem>();
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      room.world.Frame(1.0f / 60);
      if (audio) voices = std::max(voices, audio->PlayingVoiceCount());
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames);
  }
  state.counters["voices"] = voices;
}
BENCHMARK(BM_TumblingPileOfCheddar)
    ->Arg(200)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace diner
