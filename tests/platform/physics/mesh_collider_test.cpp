/*
 * Checks how a mesh collider acts as open triangles and as a convex hull, and how a rigidbody
 * follows a transform changed by code. Cube builds the mesh, MeshFixture stores it as an asset and
 * puts it on a bin scaled by two, and the tests then cast rays at the bin or let bodies fall. The
 * last test needs no mesh and uses the plain physics fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/physics/mesh_collider.h"
#include "tests/platform/physics/physics_fixture.h"

namespace diner {
namespace {

// A 1 m cube, or (hollow) a cube without its top face: a box you can drop things into.
std::shared_ptr<MeshData> Cube(bool open) {
  auto m = std::make_shared<MeshData>();
  // Bits 0, 1 and 2 of the index choose the sign of x, y and z, so corner 6 is (-0.5, 0.5, 0.5).
  // The face table below relies on this order.
  for (int i = 0; i < 8; ++i)
    m->positions.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                           {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  for (int f = 0; f < 6; ++f) {
    if (open && f == 3) continue;  // the +y face
    const int* q = faces[f];
    m->indices.insert(m->indices.end(), {uint32_t(q[0]), uint32_t(q[1]), uint32_t(q[2]),
                                         uint32_t(q[0]), uint32_t(q[2]), uint32_t(q[3])});
  }
  return m;
}

struct MeshFixture : PhysicsFixture {
  MeshFixture() {
    world.assets.Put("mesh", "bin", Cube(true));
    bin = world.CreateObject("Bin");
    bin->SetLocalScale(Vector3(2, 2, 2));
    collider = bin->AddComponent<MeshCollider>();
    collider->SetMesh(world.assets.Get<MeshData>("bin"));
  }
  GameObject* bin;
  MeshCollider* collider;
};

TEST(MeshCollider, ConvexFlagSwitchesBetweenHullAndTrianglesAtRunTime) {
  MeshFixture f;
  // Open-topped triangles: a ray from above reaches the bottom inside (scaled: y = -1).
  RaycastHit hit = f.Physics().Raycast(Vector3(0, 5, 0), Vector3::Down());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, -1, 1e-3f);
  f.collider->SetConvex(true);
  f.Run(0.02f);
  hit = f.Physics().Raycast(Vector3(0, 5, 0), Vector3::Down());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 1, 0.02f);  // the hull closes the top
  f.collider->SetConvex(false);
  f.Run(0.02f);
  EXPECT_NEAR(f.Physics().Raycast(Vector3(0, 5, 0), Vector3::Down()).point.y, -1, 1e-3f);
}

TEST(MeshCollider, ItemsLandInsideTheHollowMesh) {
  MeshFixture f;
  GameObject* item = f.Box("Item", Vector3(0, -0.3f, 0.3f), Vector3(0.3f, 0.3f, 0.3f));
  f.Run(2);
  // The scaled bottom lies at y = -1 and the item is 0.3 high, so its centre rests at -1 + 0.15.
  EXPECT_NEAR(item->Position().y, -0.85f, 0.02f);
}

TEST(MeshCollider, NonConvexOnADynamicBodyFallsBackToItsHullWithAWarning) {
  MeshFixture f;
  f.Floor(-3);
  f.bin->AddComponent<Rigidbody>();
  f.Run(2);
  EXPECT_NEAR(f.bin->Position().y, -2, 0.03f);  // rests on its hull's bottom
  int warnings = 0;
  for (const LogEntry& e : f.world.log.History())
    warnings += e.type == LogType::Warning && e.message.find("convex hull") != std::string::npos;
  // Exactly one over 100 frames: the fallback must not be reported again at each step.
  EXPECT_EQ(warnings, 1);
}

TEST(Rigidbody, MovedOrReparentedByCodeFollowsItsTransformAndKeepsItsVelocity) {
  PhysicsFixture f;
  GameObject* holder = f.world.CreateObject("Holder");
  GameObject* item = f.Box("Item", Vector3(0, 5, 0));
  auto* rb = item->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetVelocity(Vector3(1, 0, 0));
  f.Run(0.02f);
  item->SetParent(holder);
  holder->SetPosition(Vector3(0, 0, 10));  // carries the item along
  f.Run(0.02f);
  EXPECT_NEAR(item->Position().z, 10, 1e-4f);
  // Two steps at 1 m/s add 0.02 m each, so neither the new parent nor the move may cost a step of
  // motion.
  EXPECT_NEAR(item->Position().x, 0.04f, 1e-4f);
  EXPECT_NEAR(rb->Velocity().x, 1, 1e-4f);
}

}  // namespace
}  // namespace diner
