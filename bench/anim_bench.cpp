// Animation: one frame of the customer figure's animator (the clips of content/animations),
// walking, and cross-fading between two states, with the head look-at.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/callgrind_marks.h"
#include "platform/anim/anim_module.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {
namespace {

// The figure's bones, as content/templates/CustomerFigure.json lays them out.
Animator* BuildFigure(World& world) {
  GameObject* model = world.CreateObject("Model");
  GameObject* hips = world.CreateObject("Hips", model);
  GameObject* spine = world.CreateObject("Spine", hips);
  for (const char* bone : {"Head", "ShoulderL", "ShoulderR"})
    world.CreateObject(bone, spine);
  for (const char* bone : {"LegL", "LegR"})
    world.CreateObject(bone, hips);
  auto* a = model->AddComponent<Animator>();
  // The path starts below Model, the animator's own object, and must match the hierarchy built
  // above.
  a->headBone = "Hips/Spine/Head";
  a->parameters = {{"walk", AnimatorParameterType::Bool, 0}};
  // The order matters: BM_AnimatorFrame checks states[1], which is Walk with the clip
  // CustomerWalk.
  for (const char* s : {"Idle", "Walk", "Give"})
    a->states.push_back({s, world.assets.Get<AnimationClip>(std::string("Customer") + s), 1});
  // Give has no transition in or out, so only an explicit CrossFade reaches or leaves it.
  a->transitions = {{"Idle", "Walk", {{"walk", "true", 0}}, 0.08f, false, 1},
                    {"Walk", "Idle", {{"walk", "false", 0}}, 0.25f, false, 1}};
  // The component was added before its states were filled in; switching it off and on enables it
  // again with the full setup.
  a->SetEnabled(false);
  a->SetEnabled(true);
  return a;
}

// Gives the look-at a fixed target at weight 1, so the head has the same work whenever the
// animator asks.
class LookAtCamera : public Component {
  DINER_COMPONENT(LookAtCamera)
 public:
  void OnAnimatorLookAt(Animator& a) override {
    a.SetLookAtPosition({0.5f, 1.6f, 1.2f});
    a.SetLookAtWeight(1);
  }
};
DINER_REGISTER(LookAtCamera) {
  type.Base<Component>();
}

// The first argument is the number of figures, the second whether they keep cross-fading.
void BM_AnimatorFrame(benchmark::State& state) {
  World world;
  InstallAnim(world, EngineOptions{});
  auto* system = world.GetService<AnimationSystem>();
  std::vector<Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    Animator* a = BuildFigure(world);
    if (!a->states[1].clip) return state.SkipWithError("content/animations not found");
    a->Owner().AddComponent<LookAtCamera>();
    a->SetBool("walk", true);
    animators.push_back(a);
  }
  const bool fading = state.range(1) != 0;
  int frame = 0;
  // `frame` is shared by the callgrind run and the timed loop, so the second carries on the count
  // of the first. At 60 steps a second, the switch comes every third of a second.
  auto step = [&] {
    // Keep the fading figures inside a cross-fade every frame.
    if (fading && ++frame % 20 == 0)
      for (Animator* a : animators)
        a->CrossFade(a->CurrentStateName() == "Give" ? "Walk" : "Give", 2);
    // Calling the phase directly, not World::Frame, leaves the other systems out of the
    // measurement.
    system->OnAnimationPhase(1.0f / 60);
  };
  CountUnderCallgrind("BM_AnimatorFrame/" + std::to_string(state.range(0)) + "/" +
                          std::to_string(state.range(1)) + " x1000",
                      1000, step);
  for (auto _ : state)
    step();
  // An item is one figure for one frame, so runs with 1 and 20 figures can be compared per figure.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorFrame)->Args({1, 0})->Args({1, 1})->Args({20, 0})->Args({20, 1});

}  // namespace
}  // namespace diner
