#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/layer_names.h"
#include "platform/core/type_registry.h"
#include "tests/platform/physics/physics_fixture.h"

namespace diner {
namespace {

// Enough of a loader for one field read, the way scene files and inspectors write fields.
class OneFieldContext final : public ReadContext {
 public:
  explicit OneFieldContext(World& w) : world_(w) {}
  void Expected(std::string_view what) override { error = what; }
  void ResolveLater(std::string, std::function<std::string(GameObject*)>) override {}
  std::shared_ptr<void> LoadAsset(std::string_view, std::string_view) override { return {}; }
  void PushPlace(std::string_view) override {}
  void PopPlace() override {}
  World& GetWorld() override { return world_; }
  const LayerNames& Layers() override { return layers_; }
  std::string error;

 private:
  World& world_;
  LayerNames layers_;
};

bool WriteThroughRegistry(Component& c, const char* field, const Value& v) {
  const FieldInfo* info = c.StaticTypeInfo()->FindField(field);
  if (!info || !info->read) return false;
  OneFieldContext ctx(c.GetWorld());
  return info->read(c, v, ctx);
}

// A box resting on the floor; each way of writing its fields must reach the simulation, which
// skips bodies whose counters did not move.
TEST(FieldVersion, EveryWayOfWritingAFieldReachesTheRestingBody) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> write;
    bool fallsThrough;  // else it hovers, without gravity, where it was lifted to
  };
  const Case cases[] = {
      {"setter", [](GameObject& b) { b.GetComponent<BoxCollider>()->SetTrigger(true); }, true},
      {"registry body field",
       [](GameObject& b) {
         ASSERT_TRUE(WriteThroughRegistry(*b.GetComponent<Rigidbody>(), "useGravity", false));
       },
       false},
      {"registry collider field",
       [](GameObject& b) {
         ASSERT_TRUE(WriteThroughRegistry(*b.GetComponent<BoxCollider>(), "isTrigger", true));
       },
       true},
      {"layer", [](GameObject& b) { b.SetLayer(kHandLayer); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsFixture f;
    f.Floor(0, Vector3(20, 1, 20), kBodyLayer);  // the hand's layer passes through it
    GameObject* box = f.Box("Box", Vector3(0, 0.5f, 0));
    auto* rb = box->GetComponent<Rigidbody>();
    f.Run(2);
    ASSERT_TRUE(rb->IsSleeping());
    const uint64_t body = rb->FieldsVersion();
    const uint64_t shape = box->GetComponent<BoxCollider>()->FieldsVersion();
    // Resting, and values written again unchanged, move no counter: the body stays asleep.
    rb->SetMass(rb->Mass());
    box->SetLayer(box->Layer());
    f.Run(0.5f);
    EXPECT_EQ(rb->FieldsVersion(), body);
    EXPECT_EQ(box->GetComponent<BoxCollider>()->FieldsVersion(), shape);
    EXPECT_TRUE(rb->IsSleeping());

    if (!c.fallsThrough) box->SetPosition(Vector3(0, 3, 0));
    c.write(*box);
    f.Run(1);
    if (c.fallsThrough)
      EXPECT_LT(box->Position().y, -1);
    else
      EXPECT_NEAR(box->Position().y, 3, 1e-3f);
  }
}

}  // namespace
}  // namespace diner
