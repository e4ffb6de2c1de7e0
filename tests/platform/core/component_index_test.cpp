// The world's index of enabled components follows every way a component stops or starts
// being active and enabled.
#include <gtest/gtest.h>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

class IndexedBase : public Component {
  DINER_COMPONENT(IndexedBase)
};
class IndexedLeaf : public IndexedBase {
  DINER_COMPONENT(IndexedLeaf)
};
// Registered with one per-frame hook.
class LateOnly : public Component {
  DINER_COMPONENT(LateOnly)
 public:
  int late = 0;
  void LateUpdate() override { ++late; }
};
DINER_REGISTER(LateOnly) {
  type.Base<Component>();
}

DINER_REGISTER(IndexedBase) {
  type.Base<Component>();
}
DINER_REGISTER(IndexedLeaf) {
  type.Base<IndexedBase>();
}

namespace {

using Listed = std::vector<IndexedBase*>;

TEST(ComponentIndex, FollowsEnableDisableActivationAndParenting) {
  World world;
  GameObject* a = world.CreateObject("A");
  GameObject* b = world.CreateObject("B");
  auto* ca = a->AddComponent<IndexedBase>();
  auto* cb = b->AddComponent<IndexedLeaf>();
  // By exact type (by name), each in the order it was enabled; derived types included.
  EXPECT_EQ(world.Enabled<IndexedBase>(), (Listed{ca, cb}));
  EXPECT_EQ(world.Enabled<IndexedLeaf>(),
            (std::vector<IndexedLeaf*>{static_cast<IndexedLeaf*>(cb)}));

  ca->SetEnabled(false);
  EXPECT_EQ(world.Enabled<IndexedBase>(), (Listed{cb}));
  ca->SetEnabled(true);
  ca->SetEnabled(true);  // once only
  EXPECT_EQ(world.Enabled<IndexedBase>(), (Listed{ca, cb}));

  b->SetActive(false);
  EXPECT_EQ(world.Enabled<IndexedBase>(), (Listed{ca}));
  cb->SetEnabled(false);  // disabled while inactive, then reactivated: stays out
  b->SetActive(true);
  EXPECT_EQ(world.Enabled<IndexedBase>(), (Listed{ca}));
  cb->SetEnabled(true);

  // Moved under an inactive parent and back out.
  GameObject* off = world.CreateObject("Off");
  off->SetActive(false);
  a->SetParent(off);
  EXPECT_EQ(world.Enabled<IndexedBase>(), (Listed{cb}));
  a->SetParent(nullptr);
  // Grouped by exact type, types by name: the base's list comes first.
  EXPECT_EQ(world.Enabled<IndexedBase>(), (Listed{ca, cb}));
  EXPECT_EQ(world.FirstEnabled<IndexedBase>(), ca);

  // Gaps closed at the end of a frame keep every slot right for later removals.
  world.Frame(0.01f);
  cb->SetEnabled(false);
  EXPECT_EQ(world.Enabled<IndexedBase>(), (Listed{ca}));
  ca->SetEnabled(false);
  EXPECT_TRUE(world.Enabled<IndexedBase>().empty());
  EXPECT_EQ(world.FirstEnabled<IndexedBase>(), nullptr);
}

TEST(ComponentIndex, DestroyedLeaveAtTheEndOfTheFrameTemplatesNeverJoin) {
  World world;
  GameObject* a = world.CreateObject("A");
  auto* ca = a->AddComponent<IndexedBase>();
  GameObject* b = world.CreateObject("B");
  auto* cb = b->AddComponent<IndexedBase>();
  GameObject* child = world.CreateObject("Child", b);
  auto* cc = child->AddComponent<IndexedLeaf>();

  std::unique_ptr<GameObject> detached = world.CreateDetached("Template");
  auto* ct = detached->AddComponent<IndexedBase>();
  EXPECT_EQ(world.Enabled<IndexedBase>(), (Listed{ca, cb, cc}));

  world.Destroy(b);  // with its child
  world.Destroy(ca);
  EXPECT_EQ(world.Enabled<IndexedBase>().size(), 3u);  // still there until the frame ends
  world.Frame(0.01f);
  EXPECT_TRUE(world.Enabled<IndexedBase>().empty());

  GameObject* adopted = world.Adopt(std::move(detached));
  EXPECT_EQ(world.Enabled<IndexedBase>(), (Listed{ct}));
  GameObject* copy = world.Instantiate(*adopted);
  ASSERT_EQ(world.Enabled<IndexedBase>().size(), 2u);
  EXPECT_EQ(world.Enabled<IndexedBase>()[1], copy->GetComponent<IndexedBase>());
}

// Not registered, under a registered type without hooks: its own Update must still run.
struct UnregisteredUpdater : IndexedBase {
  int updates = 0;
  void Update() override { ++updates; }
};

TEST(HookLists, OnlyTheHooksATypeHasRunAndUnregisteredSubclassesGetAll) {
  World world;
  GameObject* o = world.CreateObject("O");
  o->AddComponent<IndexedBase>();
  auto* late = o->AddComponent<LateOnly>();
  auto* updater = o->AddComponent<UnregisteredUpdater>();
  EXPECT_EQ(world.UpdateListSize(), 1u);  // the unregistered one only
  world.Frame(0.02f);
  world.Frame(0.02f);
  EXPECT_EQ(late->late, 2);
  EXPECT_EQ(updater->updates, 2);
  o->SetActive(false);
  world.Frame(0.02f);
  o->SetActive(true);
  world.Frame(0.02f);
  EXPECT_EQ(late->late, 3);
  EXPECT_EQ(updater->updates, 3);
}

// A component that counts its OnDestroy calls.
struct DestroyCount : Component {
  int* count = nullptr;
  void OnDestroy() override { ++*count; }
};

TEST(WorldTeardown, DestroysManyRootsOnceEach) {
  // Linear in the number of roots: each removal takes the last root.
  constexpr int kRoots = 20000;
  int destroyed = 0;
  std::vector<Ref<GameObject>> refs;
  {
    World world;
    for (int i = 0; i < kRoots; ++i) {
      GameObject* o = world.CreateObject("o");
      o->AddComponent<DestroyCount>()->count = &destroyed;
      world.CreateObject("child", o);
      if (i % 1000 == 0) refs.emplace_back(o);
    }
    world.ClearScene();  // the scene's clear takes the same path
    EXPECT_EQ(destroyed, kRoots);
    EXPECT_TRUE(world.Roots().empty());
    for (int i = 0; i < kRoots; ++i)
      world.CreateObject("o")->AddComponent<DestroyCount>()->count = &destroyed;
  }
  EXPECT_EQ(destroyed, 2 * kRoots);
  for (const auto& r : refs)
    EXPECT_FALSE(r);
}

}  // namespace
}  // namespace diner
