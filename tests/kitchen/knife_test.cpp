// The knife: a throw cuts what passes near the tip and sticks in a wall, a drop only falls,
// each item is cut once, and customers react before and after their order.
#include <gtest/gtest.h>

#include "customers/customer.h"
#include "game/item_kinds.h"
#include "kitchen/explode_grab_obj.h"
#include "kitchen/hotdog_package.h"
#include "kitchen/knife.h"
#include "platform/physics/collision.h"
#include "story/dialog_controller.h"
#include "tests/interaction/test_items.h"
#include "tests/kitchen/station_world.h"

namespace diner::test {
namespace {

// Follows a knife from its release to one of its ends: stuck in something, fallen, or destroyed by
// a customer's reaction. Some tests let the physics carry the knife through whole flights, others
// put it in flight with Throw and hand it a made-up contact or hold it still beside its targets.
// The fixture supplies the wall, a filled dialog table and one knife, and Release takes that knife
// through the player's hand. Knives are built at kAway, off to the side, so that they touch
// neither the wall nor a target before a test moves them.
constexpr Vector3 kAway(6, 0.05f, 6);

class KnifeTest : public StationWorld {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since the lines below already use its manager and world.
    StationWorld::SetUp();
    dialogs = manager->Owner().AddComponent<DialogController>();
    // The table must reach index kKnifeDialog, hence the + 1. The loop gives each dialog one line
    // so that none of them is empty.
    dialogs->allDialogs.resize(Customer::kKnifeDialog + 1);
    for (auto& dialog : dialogs->allDialogs)
      dialog.dialogsChildTexts.push_back({true, "…", 0});
    // A wall across the throw, its face at z = 0.5.
    wall = MakeBox(world, "Wall", Vector3(0, 1.5f, 0.6f), Vector3(4, 3, 0.2f));
    knife = MakeKnife();
  }

  // A 25 cm blade along +z with its tip, sound and continuous collision.
  Knife* MakeKnife() {
    Knife* k = MakeItem<Knife>("Knife", item_id::kKnife, kAway, Vector3(0.02f, 0.02f, 0.25f));
    // A step is 0.02 s, so above 10 m/s the knife covers more than the wall's 0.2 m thickness in
    // one step. Discrete detection could then miss the wall altogether.
    k->getMyRb()->SetCollisionDetection(CollisionDetectionMode::Continuous);
    k->knifePoint = world.CreateObject("Tip", &k->Owner());
    // Half of the 0.25 blade length, which puts the point at the front end of the centred box.
    k->knifePoint->SetLocalPosition(Vector3(0, 0, 0.125f));
    GameObject* sound = world.CreateObject("Stick", &k->Owner());
    auto* source = sound->AddComponent<AudioSource>();
    source->clip = {"stick", SilentClip()};
    k->knifeAudio = sound->AddComponent<AudioObject>();
    Frames(1);
    return k;
  }
  // Into the hand and out again, as the player's buttons do: a throw or a drop.
  void Release(bool thrown) {
    // Moved to the holder first, so the release starts from the hand and not from a knife still on
    // its way from kAway.
    knife->Owner().SetPosition(rig.holder->Position());
    rig.player->EquipGrabObj(knife);
    Frames(3);
    knife->Throw(thrown, true);
    // The player's reference is cleared separately, because Throw is called on the knife and not
    // on the player.
    rig.player->SetGrabObj(nullptr);
  }
  // A sealed pack of two sausages held still inside it, floating at `at`.
  HotdogPackage* MakePackage(Vector3 at) {
    auto* pack = MakeItem<HotdogPackage>("Pack", 15, at, Vector3(0.12f, 0.06f, 0.1f));
    pack->getMyRb()->SetKinematic(true);
    pack->explosionForce = 0.2f;
    for (int i = 0; i < 2; ++i) {
      // The two sausages sit at -0.07 and +0.07 along x from the pack's centre.
      Hotdog* sausage = MakeItem<Hotdog>("Sausage" + std::to_string(i), item_id::kSausage,
                                         at + Vector3(0.14f * i - 0.07f, 0, 0));
      // The position passed above is in world space; the `true` keeps it when the sausage becomes
      // a child of the pack.
      sausage->Owner().SetParent(&pack->Owner(), true);
      sausage->getMyRb()->SetKinematic(true);
      // Colliders are off while packed, so the sausages do not push against the pack or each
      // other. The cut has to switch them on again.
      sausage->Owner().GetComponent<Collider>()->SetEnabled(false);
      pack->allHotdogs.push_back(sausage);
    }
    Frames(1);
    return pack;
  }
  // Stands in for a contact from the physics. The collider and rigidbody are null when the target
  // has none, as with the bare customers below, and one default contact keeps the list from being
  // empty.
  Collision HitOn(GameObject& other) {
    Collision hit;
    hit.gameObject = &other;
    hit.collider = other.GetComponent<Collider>();
    hit.rigidbody = other.GetComponent<Rigidbody>();
    hit.contacts.push_back({});
    return hit;
  }

  DialogController* dialogs = nullptr;
  GameObject* wall = nullptr;
  Knife* knife = nullptr;
};

TEST_F(KnifeTest, AThrowCutsThePackOnItsWayAndSticksInTheWall) {
  // Just beside the knife's flight, in the first metre.
  HotdogPackage* pack = MakePackage(Vector3(0.05f, 1.32f, -1.2f));
  const Ref<GameObject> packObject = &pack->Owner();
  Release(true);
  EXPECT_TRUE(knife->IsFlying());
  // With its rotation frozen the blade keeps pointing along the flight; the constraint must be
  // lifted once the knife sticks.
  EXPECT_EQ(knife->getMyRb()->Constraints(), RigidbodyConstraints::FreezeRotation);
  // A roll of up to 5 degrees either way is accepted; -5 reads as 355, hence the two ranges.
  const float roll = knife->Owner().EulerAngles().z;
  EXPECT_TRUE(roll <= 5.01f || roll >= 354.99f) << roll;

  // Waits at most 40 frames (0.8 s) and stops at the cut, so the checks below see the state right
  // after it. The ASSERT catches a loop that ran out.
  for (int i = 0; i < 40 && !pack->IsCut(); ++i)
    Frames(1);
  ASSERT_TRUE(pack->IsCut());
  EXPECT_FALSE(pack->Owner().ActiveSelf());
  for (const auto& entry : pack->allHotdogs) {
    GrabObject* sausage = entry.Get();
    ASSERT_NE(sausage, nullptr);
    EXPECT_EQ(sausage->Owner().Parent(), items);
    EXPECT_TRUE(sausage->Owner().GetComponent<Collider>()->IsEnabled());
    EXPECT_FALSE(sausage->getMyRb()->IsKinematic());
    EXPECT_TRUE(sausage->getMyRb()->UseGravity());
  }
  Frames(1);
  for (const auto& entry : pack->allHotdogs)
    EXPECT_GT(entry->getMyRb()->Velocity().y, 0.1f);  // burst out, upward
  // With the frame above this makes 11 frames, or 0.22 s, just past the pack's 0.2 s.
  Frames(10);
  EXPECT_FALSE(packObject);  // gone 0.2 s after the cut

  for (int i = 0; i < 60 && !knife->IsStuck(); ++i)
    Frames(1);
  ASSERT_TRUE(knife->IsStuck());
  EXPECT_FALSE(knife->IsFlying());
  EXPECT_TRUE(knife->getMyRb()->IsKinematic());
  EXPECT_EQ(knife->getMyRb()->Constraints(), RigidbodyConstraints::None);
  EXPECT_TRUE(knife->knifeAudio->Source()->IsPlaying());
  // 0.1 m into the wall: the tip well past its face.
  EXPECT_GT(knife->knifePoint->Position().z, 0.5f + 0.06f);
  // A kinematic body is not moved by gravity or contacts, so the knife should hang in the wall
  // without drifting.
  const Vector3 stuckAt = knife->Owner().Position();
  Frames(20);
  EXPECT_LT(Distance(knife->Owner().Position(), stuckAt), 1e-4f);

  // Pulled out, it tumbles in the hand a moment later, and only then.
  rig.player->EquipGrabObj(knife);
  // Equipping does not clear the stuck state at once; it must be gone within the next five frames,
  // 0.1 s.
  EXPECT_TRUE(knife->IsStuck());
  Frames(5);
  EXPECT_FALSE(knife->IsStuck());
  const float spin = knife->getMyRb()->AngularVelocity().Length();
  EXPECT_GT(spin, 0.5f);
  EXPECT_LE(spin, 7.01f);
}

TEST_F(KnifeTest, ADroppedKnifeOnlyFalls) {
  // The pack lies 0.1 m beside and 0.12 m ahead of the hand, close to the path of the tip as it
  // falls. A knife that was flying could cut it there, so the test shows that a drop does not.
  HotdogPackage* pack = MakePackage(rig.holder->Position() + Vector3(0.1f, -0.3f, 0.12f));
  Release(false);
  EXPECT_FALSE(knife->IsFlying());
  EXPECT_EQ(knife->getMyRb()->Constraints(), RigidbodyConstraints::None);
  Frames(60);
  EXPECT_FALSE(pack->IsCut());
  EXPECT_FALSE(knife->IsStuck());
  EXPECT_FALSE(knife->getMyRb()->IsKinematic());
}

// What the knife does on a contact while it flies.
TEST_F(KnifeTest, ContactsWhileFlying) {
  struct Case {
    const char* name;
    const char* other;  // wall, item, player, customer, ordered customer
    // The expected state after the contact. `stuck`, `flying` and `dialog` are read at once,
    // `gone` one frame later.
    bool stuck, flying, gone, dialog;
  };
  // The case that opens the dialog stands last, so that dialog cannot still be current when
  // another case expects none.
  const Case cases[] = {
      {"a wall", "wall", true, false, false, false},
      {"a loose item: cut, and on it flies", "item", false, true, false, false},
      {"the player", "player", false, true, false, false},
      {"a customer who has ordered", "ordered customer", true, false, false, false},
      {"a customer before the order", "customer", false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs->allDialogs[Customer::kKnifeDialog].dialogShown = false;
    // Each case needs its own knife, since an earlier one may be stuck or destroyed by now.
    Knife* k = MakeKnife();
    const Ref<GameObject> kept = &k->Owner();
    k->Owner().SetPosition(Vector3(3, 1, 0));
    k->Throw(true, false);
    ASSERT_TRUE(k->IsFlying());
    const std::string other = c.other;
    GameObject* target = wall;
    GrabObject* item = nullptr;
    if (other == "item") {
      item = MakeItem<CountingGrab>("Loose", 13, k->knifePoint->Position() + Vector3(0.05f, 0, 0));
      // During this frame the item already lies beside the flying tip, so it may be cut before the
      // contact is delivered. Both ways together must still count as one cut.
      Frames(1);
      target = &item->Owner();
    } else if (other == "player") {
      target = rig.body;
    } else if (other != "wall") {
      target = world.CreateObject("Customer");
      auto* customer = target->AddComponent<Customer>();
      if (other == "ordered customer") {
        customer->dayTextDialogID = {5};
        customer->dayOrders.resize(1);
        // Reports dialog 5, the one listed for the customer's first day, as finished, which is
        // what makes this customer count as having ordered.
        dialogs->dialogDoneEvent.Invoke(5, 0, true);
        ASSERT_TRUE(customer->DidOrder());
      }
    }
    const Vector3 before = k->Owner().Position();
    k->OnCollisionEnter(HitOn(*target));
    EXPECT_EQ(k->IsStuck(), c.stuck);
    EXPECT_EQ(k->IsFlying(), c.flying);
    if (c.stuck) {
      EXPECT_NEAR(Distance(k->Owner().Position(), before), Knife::kStickDepth, 1e-4f);
    }
    if (item) {
      EXPECT_EQ(static_cast<CountingGrab*>(item)->cuts, 1);
    }
    EXPECT_EQ(dialogs->CurrentDialog() == Customer::kKnifeDialog, c.dialog);
    // The knife may still exist right after the call, so its removal is checked after a frame has
    // passed.
    Frames(1);
    EXPECT_EQ(!kept, c.gone);
  }
}

TEST_F(KnifeTest, EachItemIsCutOnceHoweverLongTheKnifePasses) {
  auto* burst = MakeItem<ExplodeGrabObj>("Bursting", 16, kAway + Vector3(0, 0, 1));
  auto* counted = MakeItem<CountingGrab>("Counted", 13, kAway + Vector3(1, 0, 1));
  Frames(1);
  knife->Owner().SetPosition(Vector3(3, 1.2f, 0));
  knife->Throw(true, false);
  // Freezing the body after the throw leaves the flying state on, so the knife stays in cutting
  // range for many frames instead of passing in one or two.
  knife->getMyRb()->SetKinematic(true);  // held still beside them
  for (GrabObject* item : {static_cast<GrabObject*>(burst), static_cast<GrabObject*>(counted)}) {
    item->getMyRb()->SetKinematic(true);
    item->Owner().SetPosition(knife->knifePoint->Position() + Vector3(0.1f, 0, 0));
  }
  Frames(10);
  // The counting item would show a second cut as 2, whereas IsCut on the bursting one tells only
  // that it was cut.
  EXPECT_EQ(counted->cuts, 1);
  EXPECT_TRUE(burst->IsCut());
}

}  // namespace
}  // namespace diner::test
