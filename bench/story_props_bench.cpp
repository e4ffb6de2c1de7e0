// Story prop figures: one frame of checks for 20 enabled jump scares with two markers each
// (markers out of view: projections only; in view with their colliders checked and a distance
// gate holding every scare back: a projection and a ray per marker), and a whole headless
// frame while a cabinet door swings, next to the same frame with the door at rest.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_options.h"
#include "bench/callgrind_marks.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "player/player_controller.h"
#include "story/cabinet_door.h"
#include "story/jump_scare_object.h"

namespace diner {
namespace {

constexpr float kFrame = 1.0f / 60;

// The engine, a floor and walls, and a player at the origin looking along +z (blocked, so its
// own frame stays small).
struct StoryRig {
  World world;
  PlayerController* player = nullptr;

  StoryRig() {
    InstallEngine(world, BenchOptions("diner-story-props-bench"));
    AddBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    AddBox("WallFront", Vector3(0, 1.5f, 9), Vector3(20, 3, 0.2f));
    AddBox("WallBack", Vector3(0, 1.5f, -9), Vector3(20, 3, 0.2f));
    GameObject* body = world.CreateObject("Player");
    body->SetLayer(kPlayerLayer);
    body->SetPosition(Vector3(0, 1, 0));
    body->AddComponent<CharacterController>();
    GameObject* eye = world.CreateObject("Camera", body);
    eye->SetLocalPosition(Vector3(0, 0.6f, 0));
    player = body->AddComponent<PlayerController>();
    player->mainCamera = eye->AddComponent<Camera>();
    PlayerController::blockGlobal = true;
  }
  void AddBox(const char* name, Vector3 position, Vector3 size) {
    GameObject* box = world.CreateObject(name);
    box->SetPosition(position);
    box->AddComponent<BoxCollider>()->SetSize(size);
  }
};

// 20 scares spread in front of (inView) or behind the player, two markers each; in view the
// markers carry colliders that are checked, and a distance gate keeps the scares armed.
void ScareChecks(benchmark::State& state, bool inView) {
  StoryRig rig;
  std::vector<JumpScareObject*> scares;
  for (int i = 0; i < 20; ++i) {
    const float x = -3.0f + 0.3f * static_cast<float>(i);
    const Vector3 at(x, 1.6f, inView ? 6.0f : -6.0f);
    GameObject* object = rig.world.CreateObject("Scare" + std::to_string(i));
    object->SetPosition(at);
    object->AddComponent<BoxCollider>()->SetSize(Vector3(0.2f, 0.2f, 0.2f));
    auto* scare = object->AddComponent<JumpScareObject>();
    scare->reactionName = "Scare";
    scare->checkPointColliders = inView;
    scare->needsToBeClose = true;
    scare->closeDistance = 1;
    for (const float dy : {0.4f, -0.4f}) {
      GameObject* point = rig.world.CreateObject("Marker", object);
      point->SetLocalPosition(Vector3(0, dy, 0));
      point->AddComponent<BoxCollider>()->SetSize(Vector3(0.1f, 0.1f, 0.1f));
      scare->points.push_back(point);
    }
    scares.push_back(scare);
  }
  rig.world.Frame(kFrame);
  for (auto _ : state)
    for (JumpScareObject* scare : scares)
      scare->Update();
  int armed = 0;
  for (const JumpScareObject* scare : scares)
    armed += scare->Triggered() ? 0 : 1;
  state.counters["armed"] = armed;
}

void BM_JumpScares20x2MarkersOutOfView(benchmark::State& state) {
  ScareChecks(state, false);
}
BENCHMARK(BM_JumpScares20x2MarkersOutOfView)->Unit(benchmark::kMicrosecond);

void BM_JumpScares20x2MarkersInViewWithRays(benchmark::State& state) {
  ScareChecks(state, true);
}
BENCHMARK(BM_JumpScares20x2MarkersInViewWithRays)->Unit(benchmark::kMicrosecond);

// A whole frame with one door: swinging back and forth (restarted whenever it comes to rest),
// or standing still.
void DoorFrame(benchmark::State& state, bool swinging) {
  StoryRig rig;
  GameObject* object = rig.world.CreateObject("Door");
  object->SetPosition(Vector3(1.5f, 1, 3));
  object->AddComponent<BoxCollider>()->SetSize(Vector3(0.05f, 2, 1));
  auto* door = object->AddComponent<CabinetDoor>();
  rig.world.Frame(kFrame);
  auto frame = [&] {
    if (swinging && !door->IsSwinging()) door->ToggleDoor();
    rig.world.Frame(kFrame);
  };
  CountUnderCallgrind(swinging ? "BM_DoorSwingFrame x1000" : "BM_DoorRestFrame x1000", 1000, frame);
  for (auto _ : state)
    frame();
}

void BM_DoorSwingFrame(benchmark::State& state) {
  DoorFrame(state, true);
}
BENCHMARK(BM_DoorSwingFrame)->Unit(benchmark::kMicrosecond);

void BM_DoorRestFrame(benchmark::State& state) {
  DoorFrame(state, false);
}
BENCHMARK(BM_DoorRestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace diner
