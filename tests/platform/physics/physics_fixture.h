// A small physics world built in code, and a component that writes down the contacts it hears.
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine_options.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace diner {

// Layers of content/project_settings.json that these tests lean on: "Player" (3) and
// "HeldItem" (7) never collide; every other pair does.
inline constexpr int kBodyLayer = 3;
inline constexpr int kItemLayer = 6;
inline constexpr int kHandLayer = 7;
inline constexpr int kOutlinedLayer = 8;

class ContactLog final : public Component {
  DINER_COMPONENT(ContactLog)

 public:
  std::vector<std::string> entries;  // "enter Other", "stay Other", "exit Other", "hit Other"
  Vector3 lastRelativeVelocity;
  Vector3 lastNormal;

  void OnTriggerEnter(Collider& other) override {
    entries.push_back("enter " + other.Owner().Name());
  }
  void OnTriggerStay(Collider& other) override {
    entries.push_back("stay " + other.Owner().Name());
  }
  void OnTriggerExit(Collider& other) override {
    entries.push_back("exit " + other.Owner().Name());
  }
  void OnCollisionEnter(const Collision& c) override {
    entries.push_back("hit " + c.gameObject->Name());
    lastRelativeVelocity = c.relativeVelocity;
    if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
  }
  int Count(const std::string& entry) const;
};

struct PhysicsFixture {
  PhysicsFixture() { InstallPhysics(world, EngineOptions{}); }

  PhysicsWorld& Physics() { return PhysicsWorld::Of(world); }
  // Runs `seconds` of frames at 50 Hz: one physics step each.
  void Run(float seconds) {
    const int frames = static_cast<int>(seconds * 50 + 0.5f);
    for (int i = 0; i < frames; ++i)
      world.Frame(0.02f);
  }
  // A static box with its top face at `top`.
  GameObject* Floor(float top = 0, Vector3 size = Vector3(20, 1, 20), int layer = 0);
  GameObject* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::One(),
                  bool body = true, int layer = 0);
  GameObject* Trigger(const std::string& name, Vector3 position, Vector3 size);

  World world;
};

}  // namespace diner
