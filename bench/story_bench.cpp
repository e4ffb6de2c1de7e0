// Story and service figures: typing one dialog letter (label text and tick), raising a reaction
// among 50 reaction objects of 20 entries each, a walking customer's own frame (nav agent,
// animator, head look-at, arrival check), and a whole headless frame of the service room
// while a customer walks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "audio/audio_controller.h"
#include "audio/audio_object.h"
#include "bench/callgrind_marks.h"
#include "customers/customer.h"
#include "customers/customers_controller.h"
#include "game/reaction_controller.h"
#include "platform/anim/animation_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/ui/label.h"
#include "player/player_controller.h"
#include "story/dialog_controller.h"
#include "story/reaction_object.h"

namespace diner {
namespace {

constexpr float kFrame = 1.0f / 60;

EngineOptions BenchOptions() {
  EngineOptions options;
  options.headless = true;
  options.dataDir = (std::filesystem::temp_directory_path() / "diner-story-bench").string();
  return options;
}

// A world holding only what typing reaches: the dialog system, its label, the audio manager
// with a tick template (`ticks` false: none). `typing` false leaves the dialog idle: the
// frame's own cost.
void TypingWorld(benchmark::State& state, bool typing, bool ticks) {
  World world;
  InstallEngine(world, BenchOptions());
  GameObject* managers = world.CreateObject("Managers");
  auto* audio = managers->AddComponent<AudioController>();
  auto tick = std::make_shared<Template>();
  tick->root = world.CreateDetached("Tick");
  tick->root->AddComponent<AudioSource>();
  tick->root->AddComponent<AudioObject>();
  if (ticks) audio->dialogLetterTick = {"Tick", tick};
  auto* label = world.CreateObject("Text")->AddComponent<Label>();
  auto* dialogs = managers->AddComponent<DialogController>();
  dialogs->dialogTextNormal = label;
  dialogs->charactersInfo = {{"speaker", Color(1, 0.6f, 0.2f, 1)}};
  std::string line;
  for (int i = 0; i < 40; ++i)
    line += "晚上好，来一个芝士汉堡。";  // 480 characters
  dialogs->allDialogs.push_back({false, false, {{true, line, 0}}});
  world.Frame(kFrame);
  auto frame = [&] {
    if (typing && !dialogs->IsTyping()) dialogs->StartDialog(0, false, false);
    world.Frame(kFrame);
  };
  CountUnderCallgrind(!typing ? "BM_DialogIdleFrame x1000"
                      : ticks ? "BM_DialogTypingFrame x1000"
                              : "BM_DialogTypingFrameSilent x1000",
                      1000, frame);
  int letters = 0;
  for (auto _ : state) {
    frame();
    ++letters;
  }
  state.counters["labelBytes"] = static_cast<double>(label->GetText().size());
  state.SetItemsProcessed(letters);
}

// One frame = one letter at the default speed.
void BM_DialogTypingFrame(benchmark::State& state) {
  TypingWorld(state, true, true);
}
BENCHMARK(BM_DialogTypingFrame)->Unit(benchmark::kMicrosecond);

// The same without the tick's one-shot sound: the label's share.
void BM_DialogTypingFrameSilent(benchmark::State& state) {
  TypingWorld(state, true, false);
}
BENCHMARK(BM_DialogTypingFrameSilent)->Unit(benchmark::kMicrosecond);

void BM_DialogIdleFrame(benchmark::State& state) {
  TypingWorld(state, false, true);
}
BENCHMARK(BM_DialogIdleFrame)->Unit(benchmark::kMicrosecond);

// 50 reaction objects of 20 entries; the id raised matches one entry of each (50 delayed
// routines started) or none. The routines are run off, untimed, after each raise, as a game
// frame would: the routines waiting on the controller stay as few as in play.
void RaiseAmong(benchmark::State& state, bool matching) {
  World world;
  InstallEngine(world, BenchOptions());
  GameObject* holder = world.CreateObject("Holder");
  auto* reactions = world.CreateObject("Managers")->AddComponent<ReactionController>();
  reactions->reactionObjectHolder = holder;
  for (int o = 0; o < 50; ++o) {
    auto* object =
        world.CreateObject("R" + std::to_string(o), holder)->AddComponent<ReactionObject>();
    for (int e = 0; e < 20; ++e)
      object->allReactions.push_back({"dialog" + std::to_string(e) + "step0", 0.0f, {}});
  }
  world.Frame(kFrame);  // the controller subscribes them
  const std::string id = matching ? "dialog7step0" : "dialog99";
  for (auto _ : state) {
    reactions->InvokeReaction(id);
    state.PauseTiming();
    world.Frame(kFrame);
    state.ResumeTiming();
  }
  state.counters["listeners"] = static_cast<double>(reactions->reactionEvent.ListenerCount());
}

void BM_RaiseReactionMatching50x20(benchmark::State& state) {
  RaiseAmong(state, true);
}
BENCHMARK(BM_RaiseReactionMatching50x20)->Unit(benchmark::kMicrosecond);

void BM_RaiseReactionUnanswered50x20(benchmark::State& state) {
  RaiseAmong(state, false);
}
BENCHMARK(BM_RaiseReactionUnanswered50x20)->Unit(benchmark::kMicrosecond);

// A room with its first customer walking; before it arrives it is sent back the other way, so
// it walks for ever. A room whose night has not begun (the diner at its main menu) is sent one.
struct WalkingRoom {
  World world;
  Customer* customer = nullptr;
  NavMeshAgent* agent = nullptr;
  GameObject* ends[2] = {nullptr, nullptr};
  int heading = 0;

  std::string Open(const char* scene = "service_room") {
    InstallEngine(world, BenchOptions());
    if (std::string error = world.LoadSceneNow(scene); !error.empty()) return error;
    for (int i = 0; i < 90 && !customer; ++i) {
      world.Frame(kFrame);
      if (i == 30 && CustomersController::instance &&
          !CustomersController::instance->GetCurrentCustomer())
        CustomersController::instance->SpawnCustomer();
      const CustomersController* flow = CustomersController::instance.Get();
      customer = flow ? flow->GetCurrentCustomer() : nullptr;
    }
    if (!customer) return "no customer came";
    agent = customer->Agent();
    ends[0] = CustomersController::instance->kioskPos.Get();
    ends[1] = CustomersController::instance->startPos.Get();
    return agent ? "" : "the customer has no agent";
  }
  void KeepWalking() {
    if (agent->RemainingDistance() > 0.5f) return;
    heading = 1 - heading;
    customer->UpdateDestination(ends[heading]);
  }
};

// The customer's own share of a frame: its agent, its arrival check, its animator and the
// look-at pass.
void BM_CustomerWalkingFrame(benchmark::State& state) {
  WalkingRoom room;
  if (std::string error = room.Open(); !error.empty()) return state.SkipWithError(error.c_str());
  AnimationSystem* animation = room.world.GetService<AnimationSystem>();
  room.world.time.deltaTime = kFrame;
  for (auto _ : state) {
    room.KeepWalking();
    room.agent->Update();
    room.customer->Update();
    animation->OnAnimationPhase(kFrame);
  }
  state.counters["walking"] = room.customer->IsWalking() ? 1 : 0;
}
BENCHMARK(BM_CustomerWalkingFrame)->Unit(benchmark::kMicrosecond);

void BM_ServiceRoomFrameCustomerWalking(benchmark::State& state) {
  WalkingRoom room;
  if (std::string error = room.Open(); !error.empty()) return state.SkipWithError(error.c_str());
  for (auto _ : state) {
    room.KeepWalking();
    room.world.Frame(kFrame);
  }
  state.counters["walking"] = room.customer->IsWalking() ? 1 : 0;
}
BENCHMARK(BM_ServiceRoomFrameCustomerWalking)->Unit(benchmark::kMicrosecond);

// The whole diner (its main menu up, the retro look, every lamp and prop) with a customer
// walking between the entrance and the counter.
void BM_DinerFrameCustomerWalking(benchmark::State& state) {
  WalkingRoom room;
  if (std::string error = room.Open("diner"); !error.empty())
    return state.SkipWithError(error.c_str());
  for (auto _ : state) {
    room.KeepWalking();
    room.world.Frame(kFrame);
  }
  state.counters["walking"] = room.customer->IsWalking() ? 1 : 0;
}
BENCHMARK(BM_DinerFrameCustomerWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace diner
