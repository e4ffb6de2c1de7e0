// A headless world with the real engine, a floor and a first-person player built in code,
// shared by the player and interaction tests.
#pragma once

#include <string>

#include "game/game_manager.h"
#include "game/layers.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "player/player_controller.h"

namespace diner::test {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kMetalLayer = 9;

struct PlayerRig {
  GameObject* body = nullptr;
  PlayerController* player = nullptr;
  CharacterController* controller = nullptr;
  GameObject* recoil = nullptr;
  Camera* camera = nullptr;
  GameObject* holder = nullptr;
  GameObject* stepCube = nullptr;
  AudioSource* steps = nullptr;
};

// Each test stores its settings in a folder of its own: tests run as parallel processes, and one
// that stores a setting must not change what another reads.
inline EngineOptions TestOptions() {
  EngineOptions options;
  options.headless = true;
  std::string name = "diner-tests";
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
    name += std::string("-") + test->test_suite_name() + "-" + test->name();
  for (char& c : name)
    if (c == '/') c = '-';
  options.dataDir = ::testing::TempDir() + name;
  return options;
}

// A static box; `layer` 0 is the floor and walls.
inline GameObject* MakeBox(World& world, const std::string& name, Vector3 position, Vector3 size,
                           int layer = 0) {
  GameObject* box = world.CreateObject(name);
  box->SetLayer(layer);
  box->SetPosition(position);
  box->AddComponent<BoxCollider>()->SetSize(size);
  return box;
}

// The player standing with its feet at `feet`: body (capsule, height 2, centred 1 m up) >
// recoil > camera > hold point, and a thin step box under the feet.
inline PlayerRig MakePlayer(World& world, Vector3 feet = Vector3()) {
  PlayerRig rig;
  rig.body = world.CreateObject("Player");
  rig.body->SetTag("Player");
  rig.body->SetLayer(kPlayerLayer);
  rig.body->SetPosition(feet + Vector3(0, 1.0f, 0));
  rig.controller = rig.body->AddComponent<CharacterController>();
  rig.steps = rig.body->AddComponent<AudioSource>();
  rig.steps->loop = true;
  rig.recoil = world.CreateObject("Recoil", rig.body);
  rig.recoil->SetLocalPosition(Vector3(0, 0.6f, 0));
  GameObject* eye = world.CreateObject("Camera", rig.recoil);
  rig.camera = eye->AddComponent<Camera>();
  rig.holder = world.CreateObject("GrabHolder", eye);
  rig.holder->SetLocalPosition(Vector3(0, -0.2f, 0.8f));
  rig.stepCube = world.CreateObject("StepCube", rig.body);
  rig.stepCube->SetLocalPosition(Vector3(0, -1.0f, 0));
  rig.stepCube->SetLocalScale(Vector3(0.4f, 0.2f, 0.4f));

  rig.player = rig.body->AddComponent<PlayerController>();
  rig.player->mouseSensitivity = 30;  // whole degrees per unit of look axis: turns read plainly
  rig.player->mainCamera = rig.camera;
  rig.player->recoilObj = rig.recoil;
  rig.player->stepsAudio = rig.steps;
  rig.player->stepCube = rig.stepCube;
  rig.player->grabHolder = rig.holder;
  rig.player->crouchLayerMask = static_cast<int>(LayerMask::Of({kDefaultLayer}).bits);
  rig.player->GizmosScale = Vector3(0.5f, 0.5f, 0.5f);
  rig.player->playerMask = static_cast<int>(LayerMask::Of({kMetalLayer}).bits);
  const int ray =
      static_cast<int>(LayerMask::Of({kDefaultLayer, kInteractableLayer, kHighlightedLayer}).bits);
  rig.player->interactableMask = ray;
  rig.player->pointMask = ray;
  rig.player->walkTile.name = "tile";
  rig.player->walkMetal.name = "metal";
  return rig;
}

// The engine, a 20 x 20 m floor whose top is at y = 0, and a player at the origin.
class PlayerWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallEngine(world, TestOptions());
    PlayerController::blockGlobal = false;
    MakeBox(world, "Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    rig = MakePlayer(world);
  }
  void TearDown() override { PlayerController::blockGlobal = true; }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i)
      world.Frame(kFrame);
  }
  // Runs frames while `seconds` of game time pass.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  // Settles the player onto the floor.
  void Settle() { Frames(30); }

  Input& input() { return world.input; }
  GameObject& eye() { return rig.camera->Owner(); }

  World world;
  PlayerRig rig;
};

}  // namespace diner::test
