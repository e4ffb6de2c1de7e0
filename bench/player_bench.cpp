// The player's per-frame update (head bob, walk, look, the interaction ray, the head and step
// box queries) and a whole headless frame of the test kitchen.
#include <benchmark/benchmark.h>

#include <filesystem>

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
  for (auto _ : state)
    player->Update();
  PlayerController::blockGlobal = true;
}
BENCHMARK(BM_PlayerUpdate)->Unit(benchmark::kMicrosecond);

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
