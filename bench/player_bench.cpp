// The player's per-frame update (head bob, walk, look, the interaction ray, the head and step
// box queries) looking about, walking on open floor and standing still, and a whole headless
// frame of the test kitchen. The updates in instructions:
//   valgrind --tool=callgrind --instr-atstart=no build/release/bench/bench_player
//     --benchmark_filter=Player --benchmark_min_time=0.01   (one line)
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/callgrind_marks.h"
#include "interaction/interactable.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "player/player_controller.h"

namespace diner {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

EngineOptions Headless() {
  EngineOptions options;
  options.headless = true;
  options.dataDir = (std::filesystem::temp_directory_path() / "diner-player-bench").string();
  return options;
}

GameObject* Box(World& world, const char* name, Vector3 position, Vector3 size, int layer) {
  GameObject* o = world.CreateObject(name);
  o->SetLayer(layer);
  o->SetPosition(position);
  o->AddComponent<BoxCollider>()->SetSize(size);
  return o;
}

// A floor, 40 props around the player (one under the view), and the player.
PlayerController* BuildPlayerRoom(World& world) {
  Box(world, "Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20), kDefaultLayer);
  for (int i = 0; i < 40; ++i) {
    const float x = static_cast<float>(i % 8) - 3.5f, z = static_cast<float>(i / 8) + 1.5f;
    Box(world, "Prop", Vector3(x * 0.6f, 1.6f, z), Vector3(0.3f, 0.3f, 0.3f), kInteractableLayer)
        ->AddComponent<Interactable>()
        ->interactableName = "道具 Prop";
  }
  GameObject* body = world.CreateObject("Player");
  body->SetLayer(kPlayerLayer);
  body->SetPosition(Vector3(0, 1.1f, 0));
  body->AddComponent<CharacterController>();
  AudioSource* steps = body->AddComponent<AudioSource>();
  GameObject* recoil = world.CreateObject("Recoil", body);
  recoil->SetLocalPosition(Vector3(0, 0.6f, 0));
  GameObject* eye = world.CreateObject("Camera", recoil);
  GameObject* stepCube = world.CreateObject("StepCube", body);
  stepCube->SetLocalPosition(Vector3(0, -1, 0));
  stepCube->SetLocalScale(Vector3(0.5f, 0.12f, 0.5f));
  auto* player = body->AddComponent<PlayerController>();
  player->mainCamera = eye->AddComponent<Camera>();
  player->recoilObj = recoil;
  player->stepsAudio = steps;
  player->stepCube = stepCube;
  player->grabHolder = world.CreateObject("GrabHolder", eye);
  player->GizmosScale = Vector3(0.5f, 0.4f, 0.5f);
  player->crouchLayerMask = 1;
  player->playerMask = 1 << 9;
  player->interactableMask = player->pointMask =
      static_cast<int>(LayerMask::Of({kDefaultLayer, kInteractableLayer, kHighlightedLayer}).bits);
  return player;
}

void BM_PlayerUpdate(benchmark::State& state) {
  World world;
  InstallEngine(world, Headless());
  PlayerController* player = BuildPlayerRoom(world);
  PlayerController::blockGlobal = false;
  for (int i = 0; i < 30; ++i)
    world.Frame(kFrame);
  // Looking about keeps the ray sliding across the props.
  world.input.SetAxisOverride("Mouse X", 0.02f);
  world.time.deltaTime = kFrame;
  CountUnderCallgrind("player looking about, 100 updates", 100, [&] { player->Update(); });
  for (auto _ : state)
    player->Update();
  PlayerController::blockGlobal = true;
}
BENCHMARK(BM_PlayerUpdate)->Unit(benchmark::kMicrosecond);

// Whole frames (the physics step included) of the player walking back and forth across the
// open half of the floor, away from the props, or standing there with no input.
void BM_PlayerWalkingOrStanding(benchmark::State& state) {
  const bool walking = state.range(0) != 0;
  World world;
  InstallEngine(world, Headless());
  PlayerController* player = BuildPlayerRoom(world);
  PlayerController::blockGlobal = false;
  player->Teleport(Vector3(0, 1.1f, -1), 180);  // facing away from the props
  for (int i = 0; i < 30; ++i)
    world.Frame(kFrame);
  int frame = 0;
  const auto step = [&] {
    if (walking && frame++ % 30 == 0)  // 5 m each way at the player's 10 m/s
      world.input.SetAxisOverride("Vertical", (frame / 30) % 2 ? -1.0f : 1.0f);
    world.Frame(kFrame);
  };
  CountUnderCallgrind(walking ? "player walking, 100 frames" : "player standing, 100 frames", 100,
                      step);
  for (auto _ : state)
    step();
  state.counters["height"] = player->Owner().Position().y;  // 1.1: still on the floor
  PlayerController::blockGlobal = true;
}
BENCHMARK(BM_PlayerWalkingOrStanding)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_KitchenFrame(benchmark::State& state) {
  World world;
  InstallEngine(world, Headless());
  const std::string error = world.LoadSceneNow("kitchen_room");
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 30; ++i)
    world.Frame(kFrame);
  world.input.SetAxisOverride("Mouse X", 0.02f);
  for (auto _ : state)
    world.Frame(kFrame);
  PlayerController::blockGlobal = true;
}
BENCHMARK(BM_KitchenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace diner
