/*
 * Exercises the world from outside: tests build a few objects, step time with Frame and read what
 * happened from a journal, a counter or a reference. Recorder components and a phase service write
 * to one shared journal, so the order of hooks and phases shows up as a list of strings. Much of
 * what is checked is timing: Awake runs while a component is being attached, Start waits for a
 * frame, and destruction and scene changes take effect at a frame's end. The last tests cover
 * events, the log and random numbers, partly without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "tests/platform/core/test_components.h"

namespace diner {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

// Records the service phases into the same journal as the components.
class PhaseService : public Service {
 public:
  // Keeps a reference, so the journal has to outlive the service and the world that owns it.
  explicit PhaseService(Journal& j) : journal_(j) {}
  void OnInputPhase() override { journal_.push_back("input"); }
  void OnPhysicsStep(float) override { journal_.push_back("physics"); }
  void OnAnimationPhase(float) override { journal_.push_back("animation"); }
  void OnRenderPhase() override { journal_.push_back("render"); }

 private:
  Journal& journal_;
};

Recorder* AddRecorder(GameObject* o, Journal& j, std::string label = "") {
  // The component is filled in before it is attached: attaching to an active object runs Awake and
  // OnEnable at once, and with no journal set they would go unrecorded.
  auto r = std::make_unique<Recorder>();
  r->journal = &j;
  r->label = std::move(label);
  return static_cast<Recorder*>(o->AddComponent(std::move(r)));
}

TEST(WorldFrame, RunsPhasesInDocumentedOrder) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  world.AddService(std::make_unique<PhaseService>(j));
  GameObject* o = world.CreateObject("A");
  AddRecorder(o, j);
  // Both hooks ran inside AddComponent, before any frame.
  EXPECT_EQ(j, (Journal{"A:Awake", "A:OnEnable"}));
  j.clear();
  world.Frame(0.02f);  // exactly one fixed step
  EXPECT_EQ(j, (Journal{"input", "A:Start", "A:FixedUpdate", "physics", "A:Update", "animation",
                        "A:LateUpdate", "render"}));
  j.clear();
  world.Frame(0.01f);  // half a step owed: no fixed step this frame
  EXPECT_EQ(j, (Journal{"input", "A:Update", "animation", "A:LateUpdate", "render"}));
}

TEST(WorldFrame, FixedStepsCatchUpAndSeeTheFixedDeltaTime) {
  World world;
  int steps = 0;
  struct Probe : Service {
    World* w;
    int* steps;
    void OnPhysicsStep(float dt) override {
      ++*steps;
      EXPECT_FLOAT_EQ(dt, 0.02f);
      // During a fixed step deltaTime itself reads as the fixed step, not as the frame's 0.05 s.
      EXPECT_FLOAT_EQ(w->time.deltaTime, 0.02f);
      EXPECT_TRUE(w->time.inFixedStep);
    }
  };
  auto probe = std::make_unique<Probe>();
  probe->w = &world;
  probe->steps = &steps;
  world.AddService(std::move(probe));
  // 0.05 s holds two steps of 0.02 s and leaves 0.01 s owed to the next frame.
  world.Frame(0.05f);
  EXPECT_EQ(steps, 2);
  world.Frame(0.01f);  // 0.01 owed + 0.01
  EXPECT_EQ(steps, 3);
  world.time.timeScale = 0;
  // At normal speed this frame would owe five steps; with time scale 0 it adds nothing to the
  // fixed clock.
  world.Frame(0.1f);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(world.time.inFixedStep);
}

TEST(LifeCycle, InactiveObjectsWaitForActivationToAwake) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* parent = world.CreateObject("P");
  // The parent goes inactive before the child exists, so the recorder is never active while it is
  // being attached.
  parent->SetActive(false);
  GameObject* child = world.CreateObject("C", parent);
  AddRecorder(child, j);
  EXPECT_TRUE(j.empty());
  EXPECT_FALSE(child->ActiveInHierarchy());
  world.Frame(0.016f);
  EXPECT_TRUE(j.empty());
  parent->SetActive(true);
  EXPECT_EQ(j, (Journal{"C:Awake", "C:OnEnable"}));
  world.Frame(0.016f);
  EXPECT_EQ(j.back(), "C:LateUpdate");
  j.clear();
  parent->SetActive(false);
  EXPECT_EQ(j, (Journal{"C:OnDisable"}));
  world.Frame(0.016f);
  EXPECT_EQ(j.size(), 1u);  // no updates while inactive
  parent->SetActive(true);
  world.Frame(0.016f);
  EXPECT_EQ(std::count(j.begin(), j.end(), "C:Start"), 0);  // Start ran once, long ago
}

TEST(LifeCycle, DisabledComponentAwakesButNeverStartsUntilEnabled) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* o = world.CreateObject("O");
  auto r = std::make_unique<Recorder>();
  r->journal = &j;
  // Disabled before it is attached, or OnEnable would already have run inside AddComponent.
  r->SetEnabled(false);
  Recorder* raw = static_cast<Recorder*>(o->AddComponent(std::move(r)));
  world.Frame(0.016f);
  // Awake depends on the object being active, not on the component's enabled flag.
  EXPECT_EQ(j, (Journal{"O:Awake"}));
  raw->SetEnabled(true);
  world.Frame(0.016f);
  EXPECT_EQ(j[1], "O:OnEnable");
  EXPECT_EQ(j[2], "O:Start");
}

TEST(LifeCycle, ComponentsAddedDuringUpdateStartNextFrame) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  struct Spawner : Component {
    Journal* j = nullptr;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      auto r = std::make_unique<Recorder>();
      r->journal = j;
      r->label = "new";
      Owner().AddComponent(std::move(r));
    }
  };
  GameObject* o = world.CreateObject("O");
  o->AddComponent<Spawner>()->j = &j;
  world.Frame(0.016f);
  // The frame's LateUpdate phase still lay ahead when the recorder was added, yet it gets no hook
  // there: none runs before Start.
  EXPECT_EQ(j, (Journal{"new:Awake", "new:OnEnable"}));
  world.Frame(0.016f);
  EXPECT_EQ(j[2], "new:Start");
  EXPECT_EQ(j[3], "new:FixedUpdate");  // 0.016 s frames owe a fixed step by now
}

TEST(Destruction, TakesEffectAtTheEndOfTheFrameAndClearsReferences) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* o = world.CreateObject("O");
  GameObject* child = world.CreateObject("C", o);
  AddRecorder(child, j);
  Ref<GameObject> ref(o);
  Ref<GameObject> childRef(child);
  world.Frame(0.016f);
  j.clear();
  // Just the parent is named; the child and its recorder must go with it, which childRef and the
  // journal confirm.
  world.Destroy(o);
  EXPECT_TRUE(ref);  // still answers until the end of the frame
  EXPECT_TRUE(o->IsDestroying());
  world.Frame(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(j.back(), "C:OnDestroy");
  EXPECT_EQ(world.Find("/O"), nullptr);
}

TEST(Destruction, DelayCountsScaledTime) {
  World world;
  Ref<GameObject> ref(world.CreateObject("O"));
  world.Destroy(ref.Get(), 0.5f);
  // 29 frames make about 0.483 s, short of the 0.5 s delay.
  for (int i = 0; i < 29; ++i)
    world.Frame(1.0f / 60);
  EXPECT_TRUE(ref);
  world.Frame(1.0f / 60);
  // The 30th frame lands on 0.5 s, where rounding may fall either way; the 31st is clearly past
  // it.
  world.Frame(1.0f / 60);
  EXPECT_FALSE(ref);
}

// Objects due in the same frame leave in one sweep: the survivors keep their order, and a
// tree, a child of it and a component of it, all destroyed together, are torn down once.
TEST(Destruction, ManyDueTogetherInEitherOrderLeaveTheRestInOrder) {
  for (const bool oldestFirst : {true, false}) {
    Journal j;
    World world;
    std::vector<GameObject*> roots;
    for (int i = 0; i < 8; ++i)
      roots.push_back(world.CreateObject("R" + std::to_string(i)));
    GameObject* child = world.CreateObject("C", roots[2]);
    Recorder* r = AddRecorder(child, j);
    AddRecorder(roots[2], j);
    world.Frame(0.016f);
    j.clear();
    // The child is listed beside its own parent R2, so its teardown is asked for twice, and its
    // recorder's a third time below.
    std::vector<GameObject*> doomed = {roots[0], roots[2], child, roots[5], roots[7]};
    if (!oldestFirst) std::reverse(doomed.begin(), doomed.end());
    for (GameObject* o : doomed)
      world.Destroy(o, 0.01f);
    // This has no delay, but it too waits for the end of the next frame, by which time the 0.01 s
    // delays have run out, so everything falls due together.
    world.Destroy(r);
    world.Frame(0.05f);
    std::vector<std::string> left;
    for (const auto& root : world.Roots())
      left.push_back(root->Name());
    // R0, R2, R5 and R7 are gone from eight roots; the gaps close without reordering the rest.
    EXPECT_EQ(left, (std::vector<std::string>{"R1", "R3", "R4", "R6"}));
    EXPECT_EQ(std::count(j.begin(), j.end(), "C:OnDestroy"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "R2:OnDestroy"), 1);
  }
}

TEST(Destruction, RemovingAComponentLeavesTheObject) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* o = world.CreateObject("O");
  Recorder* r = AddRecorder(o, j);
  Ref<Recorder> ref(r);
  world.Destroy(r);
  world.Frame(0.016f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(j.back(), "O:OnDestroy");
}

TEST(Hierarchy, ReparentingKeepsWorldPoseOrLocalPose) {
  World world;
  GameObject* a = world.CreateObject("A");
  a->SetPosition({10, 0, 0});
  a->SetRotation(Quaternion::Euler(0, 90, 0));
  a->SetLocalScale({2, 2, 2});
  GameObject* b = world.CreateObject("B");
  b->SetPosition({10, 0, 5});
  // Passing true keeps the world pose, so the local values are recomputed against A's position,
  // turn and scale.
  b->SetParent(a, true);
  EXPECT_NEAR(b->Position().z, 5, 1e-4f);
  // Under a parent of scale 2 this takes a local scale of 0.5.
  EXPECT_NEAR(b->LossyScale().x, 1, 1e-4f);
  EXPECT_NEAR(b->LocalPosition().x, -2.5f, 1e-4f);  // 5 m ahead of A is its -X at scale 2
  EXPECT_EQ(world.Find("/A/B"), b);
  EXPECT_EQ(a->Find("B"), b);
  EXPECT_EQ(b->Path(), "/A/B");
  b->SetParent(nullptr, false);
  // Passing false keeps the local pose, so the local x of -2.5 now reads as the world x.
  EXPECT_NEAR(b->Position().x, -2.5f, 1e-4f);
  EXPECT_EQ(world.Find("B"), b);
  // A cycle is refused.
  a->SetParent(b);
  b->SetParent(a);
  // A went under B first, so putting B under A would close a loop; the refused call leaves both
  // links as they were.
  EXPECT_EQ(a->Parent(), b);
  EXPECT_EQ(b->Parent(), nullptr);
}

TEST(Hierarchy, ComponentLookupsRespectActivation) {
  World world;
  GameObject* root = world.CreateObject("R");
  GameObject* hidden = world.CreateObject("H", root);
  hidden->AddComponent<Recorder>();
  hidden->SetActive(false);
  // The search skips inactive objects unless true is passed.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
  // The upward search begins at the object itself and finds its component although the object is
  // inactive.
  EXPECT_EQ(hidden->GetComponentInParent<Recorder>(), hidden->GetComponent<Recorder>());
  EXPECT_NE(hidden->GetComponent("Recorder"), nullptr);
  EXPECT_NE(hidden->GetComponent("Component"), nullptr);  // by base type name
  EXPECT_EQ(hidden->GetComponent("NoSuchType"), nullptr);
}

TEST(Instantiate, CopiesFieldsAndRepointsReferencesInsideTheTree) {
  Journal j;  // outlives the world, whose teardown still writes to it
  World world;
  GameObject* outside = world.CreateObject("Outside");
  GameObject* src = world.CreateObject("Src");
  GameObject* part = world.CreateObject("Part", src);
  Recorder* r = AddRecorder(src, j, "src");
  Recorder* partRec = AddRecorder(part, j, "part");
  // The three kinds of reference to copy: an object inside the tree, a component inside it and, on
  // the part, an object outside.
  r->target = part;
  r->peer = partRec;
  r->counter = 7;
  partRec->target = outside;
  src->SetLayer(6);
  // Drops the hooks of the originals, so anything noted from here on comes from Instantiate.
  j.clear();

  GameObject* copy = world.Instantiate(*src, {1, 2, 3}, Quaternion::Identity());
  auto* rc = copy->GetComponent<Recorder>();
  ASSERT_NE(rc, nullptr);
  EXPECT_EQ(rc->counter, 7);
  EXPECT_EQ(rc->label, "src");
  // The copy points at its own Part, not at the source's.
  EXPECT_EQ(rc->target.Get(), copy->Find("Part"));
  EXPECT_EQ(rc->peer.Get(), copy->Find("Part")->GetComponent<Recorder>());
  // A reference that leaves the tree has no counterpart in the copy and keeps its old object.
  EXPECT_EQ(copy->Find("Part")->GetComponent<Recorder>()->target.Get(), outside);
  EXPECT_EQ(copy->Layer(), 6);
  EXPECT_EQ(copy->Position(), Vector3(1, 2, 3));
  // The journal pointer is not registered, so the copies stay silent; what matters is that
  // Awake ran before Instantiate returned.
  EXPECT_TRUE(j.empty());
  rc->journal = &j;
  world.Frame(0.016f);
  EXPECT_EQ(j.front(), "src:Start");
}

TEST(Scenes, LoadingKeepsPersistentObjectsAndWaitsForTheEndOfFrame) {
  World world;
  int loads = 0;
  // The loader reports failure through its text and success with an empty string; loads counts
  // just the successful runs.
  world.SetSceneLoader([&](World& w, std::string_view name) -> std::string {
    if (name == "broken") return "no such scene";
    ++loads;
    w.CreateObject(std::string(name) + "Root");
    return "";
  });
  ASSERT_EQ(world.LoadSceneNow("first"), "");
  GameObject* keeper = world.CreateObject("Keeper");
  world.DontDestroyOnLoad(keeper);
  Ref<GameObject> firstRoot(world.Find("firstRoot"));
  // The change is merely queued here, so the old scene's root still answers until the frame has
  // run.
  world.LoadScene("second");
  EXPECT_TRUE(firstRoot);
  world.Frame(0.016f);
  EXPECT_FALSE(firstRoot);
  EXPECT_NE(world.Find("secondRoot"), nullptr);
  EXPECT_EQ(world.Find("Keeper"), keeper);
  EXPECT_EQ(world.SceneName(), "second");
  EXPECT_EQ(world.LoadSceneNow("broken"), "no such scene");
  // "first" and "second" were loaded; "broken" returned before the count.
  EXPECT_EQ(loads, 2);
}

// A game left running (or paused overnight): after 200 game hours, where a float clock
// would step 1/16 s at a time, one more second is still a second to everything that waits.
class Waits : public Component {
 public:
  // -1 means the wait has not ended yet.
  double resumedAt = -1;
  int fixedSteps = 0;
  Routine OneSecond() {
    co_await Wait(1);
    resumedAt = GetWorld().time.time;
  }
  void FixedUpdate() override { ++fixedSteps; }
};

void AdvanceHours(World& world, int hours) {
  // A frame is cut to maximumDeltaTime, so the cap is lifted for hour-long frames and then
  // restored for the ordinary ones that follow.
  const float cap = world.time.maximumDeltaTime;
  world.time.maximumDeltaTime = 3600;
  for (int h = 0; h < hours; ++h)
    world.Frame(3600);
  world.time.maximumDeltaTime = cap;
}

TEST(WorldClock, AfterTwoHundredHoursASecondIsStillASecond) {
  World world;
  GameObject* o = world.CreateObject("O");
  auto* waits = o->AddComponent<Waits>();
  auto* r = o->AddComponent<Recorder>();
  AdvanceHours(world, 200);
  EXPECT_DOUBLE_EQ(world.time.time, 200.0 * 3600);
  EXPECT_DOUBLE_EQ(world.time.unscaledTime, 200.0 * 3600);
  world.Frame(1.0f / 60);
  const double start = world.time.time;
  const double fixedStart = world.time.fixedTime;
  // The long advance ran FixedUpdate too; counting from here matches the moment fixedStart was
  // read.
  waits->fixedSteps = 0;
  waits->StartRoutine(waits->OneSecond());
  r->Invoke("Bump", 1);
  int frames = 0, invokedAfter = -1;
  // 70 frames go ten past the second, leaving room to notice a wait that ends late.
  while (frames < 70) {
    world.Frame(1.0f / 60);
    ++frames;
    // Keeps the first frame at which the call is seen to have run.
    if (r->counter == 1 && invokedAfter < 0) invokedAfter = frames;
  }
  // A wait can end only on a frame, so it may be late by up to one frame; the next check allows
  // early just within rounding.
  EXPECT_NEAR(waits->resumedAt - start, 1.0, 1.0 / 60 + 1e-6);
  EXPECT_GE(waits->resumedAt - start, 1.0 - 1e-6);
  EXPECT_EQ(invokedAfter, 60);
  EXPECT_NEAR(world.time.time - start, 70.0 / 60, 1e-4);
  // Physics steps: 50 a second, each 0.02 s of the fixed clock.
  EXPECT_NEAR(waits->fixedSteps, 70 * 50 / 60, 1);
  // The fixed clock must move by whole steps: 58 of them make 1.16 s.
  EXPECT_NEAR(world.time.fixedTime - fixedStart, waits->fixedSteps * 0.02, 1e-4);
}

TEST(ScheduledCalls, RunByNameAfterTheDelayAndCancel) {
  World world;
  GameObject* o = world.CreateObject("O");
  auto* r = o->AddComponent<Recorder>();
  r->Invoke("Bump", 0.1f);
  r->Invoke("Bump", 0.5f);
  r->Invoke("Missing", 0.1f);  // warned, never run
  EXPECT_TRUE(r->IsInvoking());
  // Ten frames are about 0.167 s: past the 0.1 s call but short of the one at 0.5 s.
  for (int i = 0; i < 10; ++i)
    world.Frame(1.0f / 60);
  EXPECT_EQ(r->counter, 1);
  r->CancelInvoke();
  // Another second goes by, so the 0.5 s call would have raised the counter to 2 had it survived
  // the cancel.
  for (int i = 0; i < 60; ++i)
    world.Frame(1.0f / 60);
  EXPECT_EQ(r->counter, 1);
  EXPECT_FALSE(r->IsInvoking());
  ASSERT_FALSE(world.log.History().empty());
  EXPECT_NE(world.log.History().back().message.find("Missing"), std::string::npos);
  // Called directly, the operation runs at once with its argument: 1 + 5 = 6.
  EXPECT_TRUE(world.CallOperation(*r, "Add", Argument(5)));
  EXPECT_EQ(r->counter, 6);
}

TEST(Events, ListenersRunInOrderAndDieWithTheirOwner) {
  World world;
  Event<int> event;
  std::vector<int> seen;
  GameObject* a = world.CreateObject("A");
  GameObject* b = world.CreateObject("B");
  // The factors 1 and 10 show in the result which listener ran and in what order.
  event.Subscribe(*a, [&](int v) { seen.push_back(v * 1); });
  event.Subscribe(*b, [&](int v) { seen.push_back(v * 10); });
  event.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 20}));
  world.Destroy(a);
  // The owner is gone only once the frame ends, so the frame has to run before the next Invoke;
  // then just B answers, with 30.
  world.Frame(0.016f);
  event.Invoke(3);
  EXPECT_EQ(seen, (std::vector<int>{2, 20, 30}));
  event.Unsubscribe(*b);
  event.Invoke(4);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(Log, ListenersSeeTagsAndTheTerminalCanStripThem) {
  Log log;
  std::vector<LogType> types;
  const int id = log.AddListener([&](const LogEntry& e) { types.push_back(e.type); });
  log.Info("<color=green>Game over!</color>");
  log.Warning("w");
  log.RemoveListener(id);
  // Sent after the listener was removed, so it must not appear among the types.
  log.Error("e");
  EXPECT_EQ(types, (std::vector<LogType>{LogType::Info, LogType::Warning}));
  EXPECT_EQ(log.History()[0].message, "<color=green>Game over!</color>");
  EXPECT_EQ(StripColorTags(log.History()[0].message), "Game over!");
  // Tags are stripped by exact name: the misspelt one stays as text.
  EXPECT_EQ(StripColorTags("a <color=#FF0000AA>b</color> <colour>"), "a b <colour>");
}

TEST(Log, KeepsTheLatestMessagesAndCountsThemAll) {
  Log log;
  int heard = 0;
  log.AddListener([&](const LogEntry&) { ++heard; });
  log.Debug("first");
  EXPECT_EQ(log.History().front().type, LogType::Debug);
  // "first" and the numbers from 1 make five messages more than the history holds.
  const int total = static_cast<int>(Log::kHistoryLimit) + 5;
  for (int i = 1; i < total; ++i)
    log.Info(std::to_string(i));
  EXPECT_EQ(heard, total);
  EXPECT_EQ(log.Written(), static_cast<uint64_t>(total));
  ASSERT_EQ(log.History().size(), Log::kHistoryLimit);
  // The five dropped are "first" and "1" to "4", so "5" is now the oldest.
  EXPECT_EQ(log.History().front().message, "5");
  EXPECT_EQ(log.History().back().message, std::to_string(total - 1));
}

TEST(RandomNumbers, RangesAndSeeds) {
  Random a(7), b(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound is excluded for whole numbers, so 3 never comes up, while the float range
    // below may reach its end.
    const int v = a.Range(0, 3);
    EXPECT_EQ(v, b.Range(0, 3));
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 3);
    sawLow |= v == 0;
    const float f = a.Range(-1.0f, 1.0f);
    // The value is thrown away; the draw keeps b in step with a, or the next whole numbers would
    // differ.
    b.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow);
  // An empty range gives back its bound.
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace diner
