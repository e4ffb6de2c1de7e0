// What the player sees is what the physics touches: each item's drawn meshes and its authored
// box collider agree in size, and every mesh a template or scene names loads as a model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animator_follower.h"
#include "platform/core/world.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine_setup.h"
#include "platform/physics/box_collider.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "tests/player/player_rig.h"

namespace diner {
namespace {

struct MeshBounds : ::testing::Test {
  void SetUp() override {
    InstallEngine(world, test::TestOptions());
    world.log.AddListener([this](const LogEntry& e) {
      if (e.type == LogType::Error) errors.push_back(e.message);
    });
  }

  GameObject* Make(const std::string& name) {
    std::string error;
    auto t = world.GetService<TemplateLibrary>()->Load(name, error);
    EXPECT_TRUE(t) << error;
    return t ? world.Instantiate(*t, Vector3(), Quaternion::Identity()) : nullptr;
  }

  World world;
  std::vector<std::string> errors;
};

// Each item with all its drawn parts: the mug with its handle, the knife with its blade.
TEST_F(MeshBounds, EachItemsMeshesFillItsCollider) {
  const char* items[] = {
      "BurgerBun", "HotdogBun",     "Patty",         "Sausage", "Cheddar", "Lettuce",
      "Tomato",    "KetchupBottle", "MustardBottle", "Cup",     "CupLid",  "CoffeeCapsule",
      "Knife",     "HotdogPackage", "Plate",         "TinCan",  "Mug"};
  for (const char* name : items) {
    GameObject* item = Make(name);
    ASSERT_TRUE(item) << name;
    world.Frame(0.02f);
    const BoxCollider* box = item->GetComponent<BoxCollider>();
    ASSERT_TRUE(box) << name;
    bool any = false, fromModel = false;
    Aabb drawn;
    for (const MeshRenderer* r : item->GetComponentsInChildren<MeshRenderer>()) {
      if (!r->IsDrawn()) continue;
      fromModel |= static_cast<bool>(r->mesh);
      const Aabb b = r->Bounds();
      drawn = any ? Aabb{Min(drawn.min, b.min), Max(drawn.max, b.max)} : b;
      any = true;
    }
    ASSERT_TRUE(any && fromModel) << name << " draws no model";
    const Vector3 size = drawn.Size(), want = box->Size();
    const Vector3 centre = drawn.Center() - item->Position(), wantCentre = box->Center();
    for (int axis = 0; axis < 3; ++axis) {
      const float s[3] = {size.x, size.y, size.z}, w[3] = {want.x, want.y, want.z};
      const float c[3] = {centre.x, centre.y, centre.z},
                  wc[3] = {wantCentre.x, wantCentre.y, wantCentre.z};
      const float tolerance = std::max(0.25f * w[axis], 0.015f);
      EXPECT_NEAR(s[axis], w[axis], tolerance) << name << " axis " << axis;
      EXPECT_NEAR(c[axis], wc[axis], tolerance) << name << " axis " << axis;
    }
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every customer's figure draws its parts from its own model, and the couple's partner follows
// the one who orders.
TEST_F(MeshBounds, CustomersDrawTheirOwnModelsAndTheCoupleWalkTogether) {
  for (const char* name : {"CustomerTrucker", "CustomerNurse", "CustomerKid", "CustomerHitchhiker",
                           "CustomerCouple", "CustomerStranger", "CustomerLast", "CustomerA"}) {
    GameObject* customer = Make(name);
    ASSERT_TRUE(customer) << name;
    const MeshRenderer* head =
        customer->Find("Model/Hips/Spine/Head")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(head && head->mesh) << name;
    EXPECT_NE(head->mesh.name.find("#Head"), std::string::npos) << name;
  }
  GameObject* couple = world.Find("CustomerCouple");
  ASSERT_TRUE(couple);
  const AnimatorFollower* partner = couple->Find("Partner")->GetComponent<AnimatorFollower>();
  ASSERT_TRUE(partner && partner->source);
  EXPECT_EQ(&partner->source->Owner(), couple->Find("Model"));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The diner's entrance door draws its model over the collider that stops the player, and the
// moon lights the road outside but none of the room inside the walls.
TEST_F(MeshBounds, TheDoorFillsItsColliderAndTheMoonStaysOutside) {
  ASSERT_EQ(world.LoadSceneNow("diner"), "");
  world.Frame(0.02f);
  GameObject* panel = world.Find("/Room/EntranceDoor/Panel");
  ASSERT_TRUE(panel);
  const MeshRenderer* door = panel->GetComponent<MeshRenderer>();
  const BoxCollider* box = panel->GetComponent<BoxCollider>();
  ASSERT_TRUE(door && door->mesh && box);
  const Vector3 drawn = door->Bounds().Size(), want = box->Size();
  EXPECT_NEAR(drawn.y, want.y, 0.02f);
  EXPECT_NEAR(drawn.z, want.z, 0.02f);
  EXPECT_LT(drawn.x, want.x * 2);

  GameObject* moon = world.Find("/Lights/MoonLight");
  ASSERT_TRUE(moon);
  const Light* light = moon->GetComponent<Light>();
  ASSERT_TRUE(light && light->IsLit());
  const Vector3 at = moon->Position();
  // The room from the corridor's end to the window wall, floor to roof.
  const Vector3 roomMin(-3.3f, 0, -5), roomMax(3.3f, 3.15f, 5.45f);
  const Vector3 nearest = Max(roomMin, Min(roomMax, at));
  EXPECT_EQ(light->Attenuation((at - nearest).Length()), 0) << "the moon reaches into the room";
  EXPECT_GT(light->Attenuation((at - Vector3(at.x, 0, 15)).Length()), 0.1f) << "the road is dark";
}

}  // namespace
}  // namespace diner
