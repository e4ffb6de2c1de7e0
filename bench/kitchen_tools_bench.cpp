// Kitchen tools figures: the flying knife's cut query among 100 loose items, and a whole
// headless frame of the station room while the coffee machine brews.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_options.h"
#include "game/game_manager.h"
#include "game/item_kinds.h"
#include "kitchen/coffee_station.h"
#include "kitchen/cup.h"
#include "kitchen/knife.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"
#include "player/player_controller.h"

namespace diner {
namespace {

constexpr float kStep = 0.02f;

GameObject* Body(World& world, GameObject* parent, const char* name, Vector3 position,
                 Vector3 size) {
  GameObject* object = world.CreateObject(name, parent);
  object->SetPosition(position);
  object->AddComponent<Rigidbody>()->SetMass(0.1f);
  object->AddComponent<BoxCollider>()->SetSize(size);
  return object;
}

// 100 items resting in a 10 x 10 grid 0.3 m apart; the knife's tip sweeps 0.1 m above them
// along a row (about one item within reach each frame), as a throw along the counter would.
void BM_KnifeCutQuery100Items(benchmark::State& state) {
  World world;
  InstallEngine(world, BenchOptions("diner-kitchen-tools-bench"));
  PlayerController::blockGlobal = true;
  world.CreateObject("Managers")->AddComponent<GameManager>();
  GameObject* items = world.CreateObject("Items");
  GameManager::instance->currentGrabObjects = items;
  GameObject* floor = world.CreateObject("Floor");
  floor->SetPosition(Vector3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
  auto* player = world.CreateObject("Player")->AddComponent<PlayerController>();
  player->interactableMask =
      static_cast<int>(LayerMask::Of({kDefaultLayer, kInteractableLayer, kHighlightedLayer}).bits);

  for (int i = 0; i < 100; ++i) {
    const Vector3 at(-1.35f + 0.3f * (i % 10), 0.02f, -1.35f + 0.3f * (i / 10));
    Body(world, items, "Item", at, Vector3(0.1f, 0.04f, 0.1f))
        ->AddComponent<GrabObject>()
        ->grabObjectID = item_id::kCheddar;
  }
  GameObject* blade = Body(world, items, "Knife", Vector3(-2, 1, 0), Vector3(0.02f, 0.03f, 0.25f));
  auto* knife = blade->AddComponent<Knife>();
  knife->knifePoint = world.CreateObject("Tip", blade);
  knife->knifePoint->SetLocalPosition(Vector3(0, 0, 0.13f));
  for (int i = 0; i < 100; ++i)
    world.Frame(kStep);  // settle: the items asleep
  knife->Throw(true, false);
  blade->GetComponent<Rigidbody>()->SetKinematic(true);  // moved by hand below

  float x = -1.6f;
  for (auto _ : state) {
    blade->SetPosition(Vector3(x, 0.1f, -0.15f - 0.13f));
    knife->Update();
    x = x > 1.6f ? -1.6f : x + 0.01f;
  }
  int cut = 0;
  for (const GrabObject* item : items->GetComponentsInChildren<GrabObject>())
    cut += item->IsCut() && item != knife ? 1 : 0;
  state.counters["itemsCut"] = cut;
}
BENCHMARK(BM_KnifeCutQuery100Items)->Unit(benchmark::kMicrosecond);

// The station room as `make run` opens it, a cup on the coffee machine and a brew running
// (started again whenever it ends), the player standing still.
void BM_StationRoomFrameBrewing(benchmark::State& state) {
  World world;
  InstallEngine(world, BenchOptions("diner-kitchen-tools-bench"));
  const std::string error = world.LoadSceneNow("kitchen_stations");
  GameObject* zone = world.Find("/Stations/CoffeeMachine/Zone");
  GameObject* cupObject = world.Find("/Items/Cup1");
  if (!error.empty() || !zone || !cupObject) {
    state.SkipWithError(error.empty() ? "the room has no coffee machine or cup" : error.c_str());
    return;
  }
  for (int i = 0; i < 60; ++i)
    world.Frame(1.0f / 60);
  auto* machine = zone->GetComponent<CoffeeStation>();
  machine->OnTriggerOrCollision(*cupObject->GetComponent<Cup>());
  machine->SetCoffeeCapsule(true);
  for (int i = 0; i < 120; ++i)
    world.Frame(1.0f / 60);  // into the pour
  int brews = 1;
  for (auto _ : state) {
    world.Frame(1.0f / 60);
    if (!machine->IsBrewing()) {
      machine->SetPower(true);
      ++brews;
    }
  }
  state.counters["brews"] = brews;
}
BENCHMARK(BM_StationRoomFrameBrewing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace diner
