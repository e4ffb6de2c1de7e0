/*
 * Builds the floors, boxes and trigger zones of the physics tests, sizing each through its
 * collider and leaving the object's scale alone.
 */
#include "tests/platform/physics/physics_fixture.h"

#include <algorithm>

#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(ContactLog) {}

int ContactLog::Count(const std::string& entry) const {
  // Compares whole entries, so "enter Box" does not count "enter Box2".
  return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
}

GameObject* PhysicsFixture::Floor(float top, Vector3 size, int layer) {
  GameObject* floor = world.CreateObject("Floor");
  floor->SetLayer(layer);
  // The position is the box's centre: a top of -3 with a height of 1 puts it at -3.5.
  floor->SetPosition(Vector3(0, top - size.y * 0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(size);
  return floor;
}

GameObject* PhysicsFixture::Box(const std::string& name, Vector3 position, Vector3 size, bool body,
                                int layer) {
  GameObject* box = world.CreateObject(name);
  box->SetLayer(layer);
  box->SetPosition(position);
  box->AddComponent<BoxCollider>()->SetSize(size);
  // Without a rigidbody the collider is static scenery.
  if (body) box->AddComponent<Rigidbody>();
  return box;
}

GameObject* PhysicsFixture::Trigger(const std::string& name, Vector3 position, Vector3 size) {
  GameObject* t = world.CreateObject(name);
  t->SetPosition(position);
  auto* box = t->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetTrigger(true);
  return t;
}

}  // namespace diner
