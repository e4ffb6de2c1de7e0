// A headless world for the kitchen tests: the engine, a floor, the managers the stations
// reach (game state with the meat looks, audio with a click template), a still player, and
// builders for items and stations made in code.
#pragma once

#include <memory>
#include <string>

#include "audio/audio_controller.h"
#include "audio/audio_object.h"
#include "game/game_manager.h"
#include "kitchen/bun.h"
#include "kitchen/burger.h"
#include "kitchen/hotdog.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "tests/player/player_rig.h"

namespace diner::test {

inline constexpr float kStep = 0.02f;  // one frame = one physics step

class StationWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallEngine(world, TestOptions());
    PlayerController::blockGlobal = true;  // the player stays still; tests call the hooks
    MakeBox(world, "Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));

    GameObject* managers = world.CreateObject("Managers");
    manager = managers->AddComponent<GameManager>();
    audio = managers->AddComponent<AudioController>();
    audio->grabObjectCombineSound = MakeClickTemplate();
    manager->cookedBurgerMat = MakeMaterial("PattyCooked");
    manager->burnedBurgerMat = MakeMaterial("PattyBurned");
    manager->cookedHotdogMat = MakeMaterial("SausageCooked");
    manager->burnedHotdogMat = MakeMaterial("SausageBurned");
    items = world.CreateObject("Items");
    manager->currentGrabObjects = items;

    // The player stands 3 m back, looking along +z at the work area around the origin.
    rig = MakePlayer(world, Vector3(0, 0, -3));
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      world.Frame(kStep);
  }

  Asset<Material> MakeMaterial(const std::string& name) {
    return {name, std::make_shared<Material>()};
  }

  // An AudioObject template standing for the combine click.
  Asset<Template> MakeClickTemplate() {
    auto click = std::make_shared<Template>();
    click->root = world.CreateDetached("Click");
    click->root->AddComponent<AudioSource>();
    click->root->AddComponent<AudioObject>();
    return {"Click", click};
  }
  // Two seconds of silence, so sources have something to play.
  static std::shared_ptr<AudioClip> SilentClip() {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(2 * clip->sampleRate, 0);
    return clip;
  }
  int ClickCount() const { return static_cast<int>(world.FindAll<AudioObject>().size()); }

  // An item under the loose-items container: box collider, body and component T. Built
  // inactive so the fields are in place before anything wakes; starts on the next frame.
  template <class T>
  T* MakeItem(const std::string& name, int id, Vector3 position,
              Vector3 size = Vector3(0.1f, 0.04f, 0.1f)) {
    GameObject* object = world.CreateObject(name, items);
    object->SetActive(false);
    object->SetPosition(position);
    auto* mesh = object->AddComponent<SkinnedMeshRenderer>();
    mesh->size = size;
    mesh->morphScales = {Vector3(1, 0.5f, 1), Vector3(1, 2, 1)};
    object->AddComponent<Rigidbody>()->SetMass(0.1f);
    object->AddComponent<BoxCollider>()->SetSize(size);
    T* item = object->AddComponent<T>();
    item->grabObjectID = id;
    if constexpr (std::is_base_of_v<Meat, T>) {
      GameObject* sizzle = world.CreateObject("Sizzle", object);
      item->sizzlingSound = sizzle->AddComponent<AudioSource>();
      item->sizzlingSound->loop = true;
      item->sizzlingSound->clip = {"sizzle", SilentClip()};
      item->sizzlingParticle = sizzle->AddComponent<ParticleSystem>();
    }
    if constexpr (std::is_same_v<Bun, T>) item->bunSkinMesh = mesh;
    object->SetActive(true);
    return item;
  }

  // A trigger box of `size` at `position` carrying station component T.
  template <class T>
  T* MakeStation(const std::string& name, Vector3 position, Vector3 size = Vector3(1, 0.2f, 1)) {
    GameObject* object = world.CreateObject(name);
    object->SetPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return object->AddComponent<T>();
  }

  World world;
  PlayerRig rig;
  GameManager* manager = nullptr;
  AudioController* audio = nullptr;
  GameObject* items = nullptr;
};

}  // namespace diner::test
