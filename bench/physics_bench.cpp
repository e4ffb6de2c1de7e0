// Physics figures, each beside raw Bullet doing the same work in the same program:
//   bench_physics --benchmark_min_time=0.5
// Instructions of 100 steps of the resting pile, ours and raw Bullet's, each dumped as a part:
//   valgrind --tool=callgrind --instr-atstart=no bench_physics --benchmark_filter=Step
//   --benchmark_min_time=0.01
// (the first 50 steps of the falling pile are counted the same way).
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/callgrind_marks.h"
#include "bench/teardown.h"
#include "platform/core/engine_options.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace diner {
namespace {

// Times physics workloads through our PhysicsWorld and, for most of them, through a Bullet world
// set up by hand. Start positions come from small generator functions and feed either Scene or
// RawScene, whose constructors place the same floor and 0.3 m boxes, so both sides of a pair work
// on equal geometry. The benchmarks then settle, drop, query or sweep that scene, with setup kept
// outside the timed part. Both scenes expose the same Step(), which lets the templates drive
// either one. Each Step() advances kStep seconds, so 500 steps are 10 s of simulation.
constexpr float kStep = 0.02f;

// Where the items of a scene start: a grid of 0.3 m boxes, `layers` high, `gap` apart.
std::vector<Vector3> Grid(int count, float y0, float gap, int perRow) {
  std::vector<Vector3> out;
  for (int i = 0; i < count; ++i) {
    // Fills a perRow × perRow layer before starting the next. With perRow 5 and i = 37, layer is 1
    // and k is 12, which lands on column 2, row 2: the centre, at (0, y0 + gap, 0).
    const int layer = i / (perRow * perRow);
    const int k = i % (perRow * perRow);
    // perRow / 2 is an integer division, so an odd perRow centres the grid on the origin: 23 gives
    // -11 to 11, or -5.5 to 5.5 m. The 0.5 m pitch leaves 0.2 m between neighbouring boxes, while
    // `gap` is measured from centre to centre, not between faces.
    out.emplace_back((k % perRow - perRow / 2) * 0.5f, y0 + layer * gap,
                     (k / perRow - perRow / 2) * 0.5f);
  }
  return out;
}

//---- Our wrapper ---------------------------------------------------------------------------------

struct Scene {
  World world;
  PhysicsWorld* physics;
  std::vector<GameObject*> items;

  // With `bodies` false the items get a collider but no Rigidbody, which is what the ray and
  // character benchmarks use.
  explicit Scene(const std::vector<Vector3>& starts, bool bodies = true) {
    InstallPhysics(world, EngineOptions{});
    physics = &PhysicsWorld::Of(world);
    GameObject* floor = world.CreateObject("Floor");
    floor->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 40));
    for (Vector3 p : starts) {
      GameObject* o = world.CreateObject("Item");
      o->SetPosition(p);
      o->AddComponent<BoxCollider>()->SetSize(Vector3(0.3f, 0.3f, 0.3f));
      if (bodies) o->AddComponent<Rigidbody>();
      items.push_back(o);
    }
    // Called once everything is placed. The ray benchmark never steps, so this is the only sync it
    // makes before its queries.
    physics->SyncTransforms();
  }
  // Calls the physics step directly instead of running a whole World::Frame, so the figure holds
  // no other per-frame work.
  void Step() { physics->OnPhysicsStep(kStep); }
};

//---- Raw Bullet ----------------------------------------------------------------------------------

struct RawScene {
  // Declaration order matters: the dispatcher points at config, and the world points at all four
  // objects before it, so they must be built first and destroyed last.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // Bullet takes half extents, so these match the wrapper's 40 × 1 × 40 floor and 0.3 m boxes.
  btBoxShape floorShape{btVector3(20, 0.5f, 20)};
  btBoxShape itemShape{btVector3(0.15f, 0.15f, 0.15f)};
  std::unique_ptr<btCollisionObject> floor;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btCollisionObject>> statics;

  explicit RawScene(const std::vector<Vector3>& starts, bool dynamic = true) {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet then recomputes bounding boxes for active objects only, so sleeping bodies and the
    // floor add no such work to a step.
    world.setForceUpdateAllAabbs(false);
    itemShape.setMargin(0.03f);
    // This is a Bullet global, not a setting of this world: it applies to every Bullet world in
    // the process and stays set after the scene is gone.
    gDeactivationTime = 0.5f;
    floor = std::make_unique<btCollisionObject>();
    floor->setCollisionShape(&floorShape);
    floor->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    floor->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    // Marks the floor as inactive, so the bounding box pass skips it. Its transform therefore has
    // to be set before it is added, as adding computes the box that the broadphase keeps.
    floor->forceActivationState(ISLAND_SLEEPING);
    floor->setFriction(0.6f);
    world.addCollisionObject(floor.get());
    btVector3 inertia;
    // All items share one shape and a mass of 1, so the inertia is computed once and reused.
    itemShape.calculateLocalInertia(1, inertia);
    for (Vector3 p : starts) {
      const btTransform t(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
      if (!dynamic) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&itemShape);
        o->setWorldTransform(t);
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(o.get());
        statics.push_back(std::move(o));
        continue;
      }
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &itemShape, inertia);
      // There is no motion state, so the body takes its starting pose from here.
      info.m_startWorldTransform = t;
      info.m_friction = 0.6f;
      auto body = std::make_unique<btRigidBody>(info);
      // A body must stay below both speeds for gDeactivationTime, about 25 steps of 0.02 s, before
      // it may sleep.
      body->setSleepingThresholds(0.05f, 0.1f);
      body->setDamping(0, 0.0488f);
      world.addRigidBody(body.get());
      bodies.push_back(std::move(body));
    }
  }
  // The world holds plain pointers, so everything is taken out here, before the members are
  // destroyed. The vectors and the floor are declared after the world and would otherwise be freed
  // while it still referred to them.
  ~RawScene() {
    for (auto& b : bodies)
      world.removeRigidBody(b.get());
    for (auto& s : statics)
      world.removeCollisionObject(s.get());
    world.removeCollisionObject(floor.get());
  }
  // Zero substeps makes Bullet take exactly one step of the given length, with no time carried
  // over between calls.
  void Step() { world.stepSimulation(kStep, 0, kStep); }
};

//---- 500 resting items ---------------------------------------------------------------------------

const std::vector<Vector3>& RestingStarts() {
  // 23 × 23 is 529 places, so all 500 items fit in one layer, and a centre height of 0.15 puts
  // them exactly on the floor's top at y = 0.
  static const std::vector<Vector3> starts = Grid(500, 0.15f, 0.3f, 23);
  return starts;
}

// Runs a fixed number of steps and does not test the outcome; the "awake" counter of each caller
// shows whether the pile really slept.
template <class S>
void SettleUntilAsleep(S& s) {
  for (int i = 0; i < 500; ++i)
    s.Step();
}

void BM_SleepingStep_Wrapper(benchmark::State& state) {
  Scene s(RestingStarts());
  SettleUntilAsleep(s);
  // Read before the timed loop: anything above 0 means the timed steps include awake bodies.
  state.counters["awake"] = s.physics->AwakeBodyCount();
  CountUnderCallgrind("500 resting, ours", 100, [&] { s.Step(); });
  for (auto _ : state)
    s.Step();
}
BENCHMARK(BM_SleepingStep_Wrapper)->Unit(benchmark::kMicrosecond);

// The same pile after code took one item away: what rested beside it, the floor included, must
// fall back asleep and cost no more than before.
void BM_SleepingStep_AfterRemoval_Wrapper(benchmark::State& state) {
  Scene s(RestingStarts());
  SettleUntilAsleep(s);
  s.items[250]->SetActive(false);
  SettleUntilAsleep(s);
  state.counters["awake"] = s.physics->AwakeBodyCount();
  for (auto _ : state)
    s.Step();
}
BENCHMARK(BM_SleepingStep_AfterRemoval_Wrapper)->Unit(benchmark::kMicrosecond);

void BM_SleepingStep_RawBullet(benchmark::State& state) {
  RawScene s(RestingStarts());
  SettleUntilAsleep(s);
  int awake = 0;
  for (auto& b : s.bodies)
    awake += b->isActive() ? 1 : 0;
  state.counters["awake"] = awake;
  CountUnderCallgrind("500 resting, raw Bullet", 100, [&] { s.Step(); });
  for (auto _ : state)
    s.Step();
}
BENCHMARK(BM_SleepingStep_RawBullet)->Unit(benchmark::kMicrosecond);

//---- 200 falling, colliding items ----------------------------------------------------------------
// Each iteration drops a fresh pile and runs 50 steps (1 s) of it; the figure per step is the
// iteration time / 50.

constexpr int kFallSteps = 50;

const std::vector<Vector3>& FallingStarts() {
  // 25 items a layer makes 8 layers, with centres from 1.0 to 4.15 m.
  static const std::vector<Vector3> starts = Grid(200, 1.0f, 0.45f, 5);
  return starts;
}

template <class S>
void RunFalling(benchmark::State& state, const char* name) {
  {
    // The counted run has its own scene and scope, so it is gone before timing begins.
    auto s = std::make_unique<S>(FallingStarts());
    CountUnderCallgrind(name, kFallSteps, [&] { s->Step(); });
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<S>(FallingStarts());
    state.ResumeTiming();
    for (int i = 0; i < kFallSteps; ++i)
      s->Step();
    state.PauseTiming();
    // Destroyed explicitly while the clock is stopped; left to the end of the scope, the teardown
    // would be timed.
    s.reset();
    state.ResumeTiming();
  }
  // Inverting the rate gives seconds per step: iterations of 10 ms show as 0.2 ms.
  state.counters["per_step"] = benchmark::Counter(
      kFallSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void BM_FallingStep_Wrapper(benchmark::State& state) {
  RunFalling<Scene>(state, "200 falling, ours");
}
void BM_FallingStep_RawBullet(benchmark::State& state) {
  RunFalling<RawScene>(state, "200 falling, raw Bullet");
}
BENCHMARK(BM_FallingStep_Wrapper)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FallingStep_RawBullet)->Unit(benchmark::kMillisecond);

//---- A ray cast among 500 colliders --------------------------------------------------------------

const std::vector<Vector3>& ScatteredStarts() {
  static const std::vector<Vector3> starts = [] {
    std::vector<Vector3> out;
    uint32_t seed = 7;
    auto next = [&] {
      // Unsigned arithmetic wraps, and the fixed seed repeats the sequence on each run. The top 24
      // bits divided by 2^24 give a float from 0 up to but not including 1.
      seed = seed * 1664525u + 1013904223u;
      return (seed >> 8) / static_cast<float>(1 << 24);
    };
    for (int i = 0; i < 500; ++i)
      out.emplace_back(next() * 30 - 15, next() * 3, next() * 30 - 15);
    return out;
  }();
  return starts;
}

struct Ray {
  Vector3 from, dir;
};
std::vector<Ray> Rays() {
  std::vector<Ray> out;
  for (int i = 0; i < 64; ++i) {
    const float a = i * 0.7f;
    // Rays start on a 10 m circle. Over 30 m each drops about 1.498 m from 1.5, ending just above
    // the floor's top, so the hits come from the boxes.
    out.push_back({Vector3(std::cos(a) * 10, 1.5f, std::sin(a) * 10),
                   Vector3(-std::cos(a * 1.3f), -0.05f, -std::sin(a * 1.3f)).Normalized()});
  }
  return out;
}

void BM_Raycast500_Wrapper(benchmark::State& state) {
  Scene s(ScatteredStarts(), false);
  const auto rays = Rays();
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Ray& r = rays[i++ % rays.size()];
    hits += s.physics->Raycast(r.from, r.dir, 30) ? 1 : 0;
  }
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_Raycast500_Wrapper);

void BM_Raycast500_RawBullet(benchmark::State& state) {
  RawScene s(ScatteredStarts(), false);
  const auto rays = Rays();
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    const Ray& r = rays[i++ % rays.size()];
    const btVector3 from(r.from.x, r.from.y, r.from.z);
    const btVector3 to = from + btVector3(r.dir.x, r.dir.y, r.dir.z) * 30;
    // Made anew for each ray, because it keeps the closest fraction found and would reject farther
    // hits on the next one.
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    s.world.rayTest(from, to, cb);
    hits += cb.hasHit() ? 1 : 0;
  }
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(BM_Raycast500_RawBullet);

//---- A character move among 50 nearby colliders --------------------------------------------------

std::vector<Vector3> NearbyStarts() {
  std::vector<Vector3> out;
  for (int i = 0; i < 50; ++i) {
    const float a = i * 0.9f;
    // Rings run from 0.9 to 2.3 m. Even the nearest box corner stays about 0.69 m from the axis,
    // clear of the 0.4 m character at its start.
    const float r = 0.9f + (i % 5) * 0.35f;
    out.emplace_back(std::cos(a) * r, 0.15f + (i % 3) * 0.6f, std::sin(a) * r);
  }
  return out;
}

void BM_CharacterMove50_Wrapper(benchmark::State& state) {
  Scene s(NearbyStarts(), false);
  GameObject* player = s.world.CreateObject("Player");
  player->SetPosition(Vector3(0, 1.01f, 0));
  auto* cc = player->AddComponent<CharacterController>();
  cc->SetRadius(0.4f);
  // Set by hand, as nothing here runs World::Frame.
  s.world.time.deltaTime = 1 / 60.0f;
  cc->Move(Vector3(0, -0.1f, 0));
  int i = 0;
  for (auto _ : state) {
    // Sixteen headings 0.4 rad apart make nearly one full turn, so an unobstructed lap ends about
    // 0.02 m from where it began.
    const float a = (i++ % 16) * 0.4f;
    cc->Move(Vector3(std::cos(a) * 0.08f, -0.01f, std::sin(a) * 0.08f));
  }
}
BENCHMARK(BM_CharacterMove50_Wrapper);

// The same kind of work done straight on Bullet: three capsule sweeps and a contact test.
void BM_CharacterMove50_RawBullet(benchmark::State& state) {
  RawScene s(NearbyStarts(), false);
  // The height covers only the cylinder: 1.2 plus two 0.4 caps is 2 m, so a centre at 1.01 leaves
  // 0.01 m above the floor.
  btCapsuleShape capsule(0.4f, 1.2f);
  btCollisionObject self;
  self.setCollisionShape(&capsule);
  self.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 1.01f, 0)));
  s.world.addCollisionObject(&self);
  btVector3 pos(0, 1.01f, 0);
  int i = 0;
  for (auto _ : state) {
    const float a = (i++ % 16) * 0.4f;
    // Up, across, then down 0.01 m farther than it rose, which brings the capsule back to the
    // ground.
    const btVector3 steps[3] = {btVector3(0, 0.3f, 0),
                                btVector3(std::cos(a) * 0.08f, 0, std::sin(a) * 0.08f),
                                btVector3(0, -0.31f, 0)};
    // Like the controller: never against itself.
    struct NotSelf : btCollisionWorld::ClosestConvexResultCallback {
      NotSelf(const btVector3& a, const btVector3& b, const btCollisionObject* s)
          : ClosestConvexResultCallback(a, b), self(s) {}
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The capsule is itself in the world, so without this test each sweep would meet it at its
        // own starting point.
        return proxy->m_clientObject != self && ClosestConvexResultCallback::needsCollision(proxy);
      }
      const btCollisionObject* self;
    };
    for (const btVector3& d : steps) {
      NotSelf cb(pos, pos + d, &self);
      s.world.convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), pos),
                              btTransform(btQuaternion::getIdentity(), pos + d), cb);
      // Moves only as far as the sweep was free, and the next sweep starts there: a fall of 0.31
      // stopped at fraction 0.5 moves 0.155.
      pos += d * (cb.hasHit() ? cb.m_closestHitFraction : 1);
    }
    // The contact test reads the object's transform, so it must follow the sweeps.
    self.setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
    struct Count : btCollisionWorld::ContactResultCallback {
      btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                               const btCollisionObjectWrapper*, int, int) override {
        // Contacts are found and dropped; nothing is pushed out of overlap.
        return 0;
      }
    } count;
    s.world.contactTest(&self, count);
    // The distance is from the world origin, height included, so at y = 1 the capsule restarts
    // after drifting about 1.7 m sideways.
    if (pos.length2() > 4) pos = btVector3(0, 1.01f, 0);
  }
  // The capsule object is a local destroyed before the scene, whose destructor removes only its
  // own objects.
  s.world.removeCollisionObject(&self);
}
BENCHMARK(BM_CharacterMove50_RawBullet);

}  // namespace
}  // namespace diner

namespace diner {
namespace {

//---- Tearing down a world of static colliders ----------------------------------------------------
// N top-level objects with a box collider each; "per_object" should stay flat as N grows.
void BM_TeardownColliders(benchmark::State& state) {
  TimeTeardown(state, [](World& world, int count) {
    InstallPhysics(world, EngineOptions{});
    for (int i = 0; i < count; ++i) {
      GameObject* o = world.CreateObject("Prop");
      // Rows of 200 at a 1 m pitch: item 450 stands at (50, 0, 2).
      o->SetPosition(Vector3(static_cast<float>(i % 200), 0, static_cast<float>(i / 200)));
      o->AddComponent<BoxCollider>();
    }
    PhysicsWorld::Of(world).SyncTransforms();
  });
}
BENCHMARK(BM_TeardownColliders)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace diner
