// The engine core's hot paths: the frame loop, routine resumption, instantiation and teardown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/teardown.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

// A component that does nothing, so only the engine's own cost is measured.
class IdleComponent : public Component {
  DINER_COMPONENT(IdleComponent)
 public:
  int value = 0;            // copied on instantiation
  Ref<GameObject> sibling;  // re-pointed on instantiation
  void Update() override {}
};

DINER_REGISTER(IdleComponent) {
  type.Base<Component>()
      .Field("value", &IdleComponent::value)
      .Field("sibling", &IdleComponent::sibling);
}

namespace {

void FrameWithIdleComponents(benchmark::State& state) {
  World world;
  for (int i = 0; i < 100; ++i) {
    GameObject* o = world.CreateObject("o" + std::to_string(i));
    for (int k = 0; k < 100; ++k)
      o->AddComponent<IdleComponent>();
  }
  world.Frame(1.0f / 60);
  for (auto _ : state)
    world.Frame(1.0f / 60);
  state.counters["components"] = static_cast<double>(world.UpdateListSize());
}
BENCHMARK(FrameWithIdleComponents)->Unit(benchmark::kMicrosecond);

struct Waiter : Component {
  Routine Loop() {
    while (true)
      co_await NextFrame();
  }
};

void RoutinesWaitingOneFrame(benchmark::State& state) {
  World world;
  auto* host = world.CreateObject("host")->AddComponent<Waiter>();
  constexpr int kRoutines = 10000;
  for (int i = 0; i < kRoutines; ++i)
    host->StartRoutine(host->Loop());
  world.Frame(1.0f / 60);
  for (auto _ : state)
    world.Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * kRoutines);  // items/s: resumed routines
}
BENCHMARK(RoutinesWaitingOneFrame)->Unit(benchmark::kMicrosecond);

void InstantiateTemplate(benchmark::State& state) {
  World world;
  Template tpl;
  tpl.root = world.CreateDetached("root");
  GameObject* previous = tpl.root.get();
  for (int i = 1; i < 50; ++i) {
    GameObject* child = tpl.root->CreateChild("part" + std::to_string(i));
    for (int k = 0; k < 2; ++k) {
      auto* c = child->AddComponent<IdleComponent>();
      c->sibling = previous;
    }
    previous = child;
  }
  tpl.root->AddComponent<IdleComponent>();
  tpl.root->AddComponent<IdleComponent>();
  for (auto _ : state) {
    GameObject* copy = world.Instantiate(tpl, {}, Quaternion::Identity());
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    world.Destroy(copy);
    world.Frame(0);
    state.ResumeTiming();
  }
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

// Tearing down a world of N top-level objects, each with a component: the time per object
// ("per_object") stays flat as N grows.
void DestroyWorldWithRoots(benchmark::State& state) {
  TimeTeardown(state, [](World& world, int count) {
    for (int i = 0; i < count; ++i)
      world.CreateObject("o")->AddComponent<IdleComponent>();
  });
}
BENCHMARK(DestroyWorldWithRoots)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

// Destroying N top-level objects in one frame, as timed one-shots, effects and spawned copies
// expire: oldest first (arg 1) and newest first (arg 0) should cost the same per object.
void DestroyRootsInOneFrame(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const bool oldestFirst = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    std::vector<GameObject*> objects;
    for (int i = 0; i < count; ++i) {
      objects.push_back(world->CreateObject("o"));
      objects.back()->AddComponent<IdleComponent>();
    }
    if (!oldestFirst) std::reverse(objects.begin(), objects.end());
    state.ResumeTiming();
    for (GameObject* o : objects)
      world->Destroy(o, 0.01f);
    world->Frame(0.05f);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["per_object"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DestroyRootsInOneFrame)
    ->ArgsProduct({{20000, 160000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace diner
