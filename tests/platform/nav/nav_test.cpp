#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "platform/core/engine_options.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_module.h"
#include "platform/nav/nav_walkable.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"

namespace diner {
namespace {

// A 20 × 20 m floor with a wall across the middle (a gap at x > 6) and a walker at one end.
struct RoomFixture {
  RoomFixture() {
    InstallPhysics(world, EngineOptions{});
    InstallNav(world, EngineOptions{});
    GameObject* floor = world.CreateObject("Floor");
    floor->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
    floor->AddComponent<NavWalkable>();
    wall = world.CreateObject("Wall");
    wall->SetPosition(Vector3(-2, 1, 0));
    wall->AddComponent<BoxCollider>()->SetSize(Vector3(16, 2, 0.4f));
    walker = world.CreateObject("Walker");
    walker->SetPosition(Vector3(-5, 0, -6));
    agent = walker->AddComponent<NavMeshAgent>();
  }
  NavWorld& Nav() { return NavWorld::Of(world); }
  // Frames at 60 Hz until the agent has stopped or the time is up.
  void WalkUntilStill(float maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
      world.Frame(1 / 60.0f);
      if (i > 10 && agent->Velocity().SqrLength() == 0) return;
    }
  }
  World world;
  GameObject* wall;
  GameObject* walker;
  NavMeshAgent* agent;
};

TEST(NavWorld, BakesWalkableGroundAroundObstacles) {
  RoomFixture f;
  ASSERT_EQ(f.Nav().Bake(), "");
  ASSERT_TRUE(f.Nav().HasMesh());
  Vector3 p;
  ASSERT_TRUE(f.Nav().NearestPoint(Vector3(3, 0, 3), p));
  EXPECT_NEAR(p.y, 0, 0.06f);
  EXPECT_NEAR(p.x, 3, 1e-3f);
  // Not on the wall's top, and kept an agent radius away from its faces.
  ASSERT_TRUE(f.Nav().NearestPoint(Vector3(-2, 2, 0), p, Vector3(0.1f, 0.5f, 0.1f)) == false ||
              p.y < 0.1f);
  ASSERT_TRUE(f.Nav().NearestPoint(Vector3(-2, 0, 0.25f), p));
  EXPECT_GE(std::fabs(p.z), 0.2f + 0.3f - 0.11f);
  const auto path = f.Nav().FindPath(Vector3(-5, 0, -6), Vector3(-5, 0, 6));
  ASSERT_GE(path.size(), 3u);  // around the end of the wall
  EXPECT_GT(std::max(path[1].x, path[path.size() - 2].x), 5.9f);
}

// The mesh kept between runs: read back when nothing changed, never trusted when the geometry
// changed or the file is damaged (baked again, the same paths either way).
TEST(NavWorld, KeepsTheBakedMeshAndTrustsItOnlyWhenItsHashAndChecksumMatch) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "diner-nav-cache-test";
  std::filesystem::remove_all(folder);
  auto path = [](RoomFixture& f) {
    return f.Nav().FindPath(Vector3(-5, 0, -6), Vector3(-5, 0, 6));
  };
  RoomFixture baked;
  baked.Nav().SetCache(NavCache(folder.string()));
  ASSERT_EQ(baked.Nav().Bake(), "");
  EXPECT_FALSE(baked.Nav().FromCache());
  const std::vector<Vector3> expected = path(baked);
  ASSERT_GE(expected.size(), 3u);
  const std::string file = NavCache(folder.string()).PathOf(baked.world.SceneName());
  ASSERT_TRUE(std::filesystem::exists(file));

  auto fresh = [&] {
    auto f = std::make_unique<RoomFixture>();
    f->Nav().SetCache(NavCache(folder.string()));
    EXPECT_EQ(f->Nav().Bake(), "");
    return f;
  };
  auto again = fresh();
  EXPECT_TRUE(again->Nav().FromCache());
  EXPECT_EQ(path(*again), expected);

  // Damaged: one byte of the mesh flipped, then the file cut short.
  for (const bool cut : {false, true}) {
    {
      std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
      io.seekp(cut ? 0 : 80);
      io.put(cut ? 'X' : '\x5a');
    }
    if (cut) std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    auto damaged = fresh();
    EXPECT_FALSE(damaged->Nav().FromCache()) << (cut ? "cut short" : "a byte changed");
    EXPECT_EQ(path(*damaged), expected);
  }
  // Another geometry: the wall moved. Its own mesh, not the kept one.
  auto moved = fresh();
  EXPECT_TRUE(moved->Nav().FromCache());
  moved->wall->SetPosition(Vector3(2, 1, 0));
  ASSERT_EQ(moved->Nav().Bake(), "");
  EXPECT_FALSE(moved->Nav().FromCache());
  EXPECT_LT(path(*moved)[1].x, -5.9f) << "around the other end of the moved wall";
  std::filesystem::remove_all(folder);
}

TEST(NavWorld, EmptySceneBakesAnEmptyMeshAndAgentsRefuse) {
  World world;
  InstallNav(world, EngineOptions{});
  EXPECT_EQ(NavWorld::Of(world).Bake(), "");
  EXPECT_FALSE(NavWorld::Of(world).HasMesh());
  GameObject* o = world.CreateObject("Walker");
  auto* agent = o->AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent->SetDestination(Vector3(1, 0, 1)));
  EXPECT_FALSE(agent->HasPath());
  world.Frame(1 / 60.0f);
  EXPECT_EQ(o->Position(), Vector3());
}

TEST(NavMeshAgent, WalksAroundTheWallAndComesToRestAtTheDestination) {
  RoomFixture f;
  f.Nav().Bake();
  const Vector3 goal(-5, 0, 6);
  ASSERT_TRUE(f.agent->SetDestination(goal));
  EXPECT_TRUE(f.agent->HasPath());
  EXPECT_FALSE(f.agent->PathPending());
  EXPECT_GT(f.agent->RemainingDistance(), 20);
  float slowest = 1e9f;
  for (int i = 0; i < 60 * 20 && f.agent->RemainingDistance() > 0; ++i) {
    f.world.Frame(1 / 60.0f);
    // Never through the wall.
    if (std::fabs(f.walker->Position().z) < 0.2f) {
      EXPECT_GT(f.walker->Position().x, 6);
    }
    if (i > 30 && f.agent->RemainingDistance() > 3)
      slowest = std::min(slowest, f.agent->Velocity().Length());
  }
  EXPECT_LT(Distance(f.walker->Position(), goal), 0.2f);
  EXPECT_NEAR(f.agent->RemainingDistance(), 0, 1e-3f);
  EXPECT_GT(slowest, 0.5f * f.agent->speed);
  f.world.Frame(1 / 60.0f);
  EXPECT_EQ(f.agent->Velocity(), Vector3());
}

TEST(NavMeshAgent, TurnsTowardItsMotion) {
  RoomFixture f;
  f.Nav().Bake();
  f.agent->angularSpeed = 360;
  ASSERT_TRUE(f.agent->SetDestination(Vector3(5, 0, -6)));  // straight along +x
  for (int i = 0; i < 60; ++i)
    f.world.Frame(1 / 60.0f);
  EXPECT_NEAR(f.walker->Forward().x, 1, 0.01f);
}

TEST(NavMeshAgent, StopsShortByTheStoppingDistanceAndHoldsWhileStopped) {
  RoomFixture f;
  f.Nav().Bake();
  f.agent->stoppingDistance = 1;
  ASSERT_TRUE(f.agent->SetDestination(Vector3(5, 0, -6)));
  f.WalkUntilStill(10);
  EXPECT_NEAR(Distance(f.walker->Position(), Vector3(5, 0, -6)), 1, 0.05f);
  f.agent->stoppingDistance = 0;
  f.agent->isStopped = true;
  const Vector3 held = f.walker->Position();
  f.world.Frame(1 / 60.0f);
  EXPECT_EQ(f.walker->Position(), held);
}

// A walker starts each step on the polygon its last one ended on; put somewhere else by code,
// or on a mesh baked again, it starts from where it stands.
TEST(NavMeshAgent, PutElsewhereOrOnANewMeshItWalksOnFromWhereItStands) {
  RoomFixture f;
  f.Nav().Bake();
  ASSERT_TRUE(f.agent->SetDestination(Vector3(5, 0, -6)));
  for (int i = 0; i < 20; ++i)
    f.world.Frame(1 / 60.0f);
  // Across the wall from the path: the next step goes on from there, not back through it.
  const Vector3 put(-4, 0, 3);
  f.walker->SetPosition(put);
  f.world.Frame(1 / 60.0f);
  const Vector3 d = f.walker->Position() - put;  // across the floor: its height snaps to the mesh
  EXPECT_LT(Vector3(d.x, 0, d.z).Length(), f.agent->speed / 60 + 0.01f);

  ASSERT_TRUE(f.agent->SetDestination(Vector3(-5, 0, 6)));
  f.world.Frame(1 / 60.0f);
  f.wall->SetPosition(Vector3(-2, 1, 8));  // the old mesh and its polygons are freed
  ASSERT_EQ(f.Nav().Bake(), "");
  f.WalkUntilStill(10);
  EXPECT_LT(Distance(f.walker->Position(), Vector3(-5, 0, 6)), 0.2f);
}

TEST(NavMeshAgent, UnreachableGoalGivesAPartialPathToTheNearestPoint) {
  RoomFixture f;
  // Close the gap: the far side is cut off.
  GameObject* plug = f.world.CreateObject("Plug");
  plug->SetPosition(Vector3(8, 1, 0));
  plug->AddComponent<BoxCollider>()->SetSize(Vector3(4.2f, 2, 0.4f));
  f.Nav().Bake();
  ASSERT_TRUE(f.agent->SetDestination(Vector3(-5, 0, 6)));
  EXPECT_LT(f.agent->Destination().z, 0);
}

TEST(NavWorld, BakesWhenASceneHasLoaded) {
  World world;
  InstallPhysics(world, EngineOptions{});
  InstallNav(world, EngineOptions{});
  world.SetSceneLoader([](World& w, std::string_view) {
    GameObject* floor = w.CreateObject("Floor");
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(6, 0.2f, 6));
    floor->AddComponent<NavWalkable>();
    return std::string();
  });
  EXPECT_FALSE(NavWorld::Of(world).HasMesh());
  ASSERT_EQ(world.LoadSceneNow("room"), "");
  EXPECT_TRUE(NavWorld::Of(world).HasMesh());
}

// Colliders far out or not finite used to crash Recast's rasteriser or overflow its grid
// size; the bake refuses them and names the object.
struct FarCollider {
  const char* name;
  Vector3 position;
  Vector3 size;
};
const FarCollider kFarColliders[] = {
    {"FarAlong", Vector3(0, 0, 1e9f), Vector3(10, 1, 10)},
    {"SmashesTheStack", Vector3(0, 0, 6e6f), Vector3(10, 1, 10)},
    {"Huge", Vector3(0, 0, 0), Vector3(1e10f, 0.1f, 0.1f)},
    {"AtInfinity", Vector3(0, 0, std::numeric_limits<float>::infinity()), Vector3(1, 1, 1)},
    {"NotANumber", Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0), Vector3(1, 1, 1)},
};

TEST(NavWorld, RefusesCollidersBeyondTheWorldAndNamesThem) {
  for (const FarCollider& c : kFarColliders) {
    RoomFixture f;
    GameObject* far = f.world.CreateObject(c.name);
    far->SetPosition(c.position);
    far->AddComponent<BoxCollider>()->SetSize(c.size);
    const std::string error = f.Nav().Bake();
    EXPECT_NE(error.find(std::string("/") + c.name + " reaches beyond"), std::string::npos)
        << c.name << ": " << error;
    EXPECT_FALSE(f.Nav().HasMesh()) << c.name;
  }
}

TEST(NavWorld, RefusesAGridTooWideForTheCellSize) {
  RoomFixture f;
  f.world.CreateObject("Field")->AddComponent<BoxCollider>()->SetSize(Vector3(9000, 1, 1));
  EXPECT_EQ(f.Nav().Bake(), "the walkable area is too large for the cell size");
}

}  // namespace
}  // namespace diner
