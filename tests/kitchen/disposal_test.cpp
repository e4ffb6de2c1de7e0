// Package boxes, bins, bursting items and self-removing decals.
#include <gtest/gtest.h>

#include "game/item_kinds.h"
#include "kitchen/decal_self_destroy.h"
#include "kitchen/explode_grab_obj.h"
#include "kitchen/garbage_can.h"
#include "kitchen/package_box.h"
#include "kitchen/trash_can.h"
#include "tests/kitchen/station_world.h"

namespace diner::test {
namespace {

// Drives a package box, two kinds of bin, a cuttable item and a shrinking decal through direct
// calls and stepped frames, then reads the results from the scene graph. Loose items gather under
// `items`, so its child count shows what was made and what is gone. Objects that may disappear are
// watched through a Ref, which tests false after destruction, where a raw pointer would dangle.
// The helper wraps a small body with a collider and a grab component as a template for the box to
// hand out.
class DisposalTest : public StationWorld {
 protected:
  // A template of a plain item of `id`.
  Asset<Template> ItemTemplate(const std::string& name, int id) {
    auto made = std::make_shared<Template>();
    made->root = world.CreateDetached(name);
    made->root->AddComponent<Rigidbody>()->SetMass(0.2f);
    made->root->AddComponent<BoxCollider>()->SetSize(Vector3(0.1f, 0.1f, 0.1f));
    made->root->AddComponent<GrabObject>()->grabObjectID = id;
    return {name, made};
  }
};

TEST_F(DisposalTest, APackageBoxHandsOutItsItem) {
  manager->allObjects = {ItemTemplate("Cup", item_id::kEmptyCup),
                         ItemTemplate("Knife", item_id::kKnife)};
  GameObject* boxObject = world.CreateObject("KnifeBox");
  auto* box = boxObject->AddComponent<PackageBox>();
  // packageID is an index into allObjects: 1 picks the second entry, the knife, while the 2 and -1
  // tried below lie just outside the two-entry list.
  box->packageID = 1;
  box->spawnPos = world.CreateObject("Spawn", boxObject);
  box->spawnPos->SetPosition(Vector3(1, 1, 1));
  Frames(1);

  // Free hands: the new knife is held at once.
  box->Press();
  GrabObject* first = rig.player->getGrabObj();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->grabObjectID, item_id::kKnife);
  EXPECT_EQ(first->Owner().Parent(), rig.holder);
  EXPECT_TRUE(first->isEquiped());
  // Parent and equipped state must hold straight after the press; the layer gets two frames before
  // it is checked.
  Frames(2);
  EXPECT_EQ(first->Owner().Layer(), kHeldItemLayer);

  // Full hands: the next one stays at the spawn point, loose, under the container.
  box->Press();
  EXPECT_EQ(rig.player->getGrabObj(), first);
  // The first knife hangs under the holder, so the one child here is the second knife. ASSERT
  // stops the test before Child(0) is read from an empty container.
  ASSERT_EQ(items->ChildCount(), 1);
  GameObject* second = items->Child(0);
  EXPECT_EQ(second->Position(), Vector3(1, 1, 1));
  EXPECT_FALSE(second->GetComponent<GrabObject>()->isEquiped());

  // An index with no template makes nothing.
  box->packageID = 2;
  box->Press();
  box->packageID = -1;
  box->Press();
  EXPECT_EQ(items->ChildCount(), 1);
}

TEST_F(DisposalTest, BinsThrowAwayWhatTouchesThemButNotTheItemInHand) {
  auto* garbage =
      MakeStation<GarbageCan>("Garbage", Vector3(2, 0.2f, 0), Vector3(0.4f, 0.4f, 0.4f));
  GameObject* lid = world.CreateObject("Lid", &garbage->Owner());
  lid->AddComponent<AudioSource>()->clip = {"trash", SilentClip()};
  garbage->trashAudioObject = lid->AddComponent<AudioObject>();
  // The bins stand 4 m apart, so a bun dropped into one does not touch the other. In the trash
  // can's case the garbage can's sound must therefore stay silent.
  auto* trash = MakeStation<TrashCan>("Trash", Vector3(-2, 0.2f, 0), Vector3(0.4f, 0.4f, 0.4f));
  Frames(1);

  struct Case {
    const char* name;
    TriggerObject* bin;
    bool held;
    bool gone;
    bool sound;
  };
  const Case cases[] = {
      {"garbage can", garbage, false, true, true},
      {"trash can", trash, false, true, false},
      {"garbage can, the item in hand", garbage, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A clip still playing from the case before would be counted as this case's sound.
    garbage->trashAudioObject->Source()->Stop();
    // Dropped from above into the bin's opening.
    auto* bun =
        MakeItem<Bun>("Bun", item_id::kBurgerBun, c.bin->Owner().Position() + Vector3(0, 0.6f, 0));
    const Ref<GameObject> kept = &bun->Owner();
    Frames(1);
    if (c.held) rig.player->EquipGrabObj(bun);
    // 30 frames are 0.6 s. Falling 0.6 m to the bin's centre takes about 0.35 s under normal
    // gravity, so a bun that is not held has time to arrive.
    Frames(30);
    EXPECT_EQ(!kept, c.gone);
    EXPECT_EQ(garbage->trashAudioObject->Source()->IsPlaying(), c.sound);
    // The hand is emptied in two steps: Throw releases the item, then SetGrabObj clears the
    // player's own reference to it.
    if (c.held) rig.player->getGrabObj()->Throw(false, false), rig.player->SetGrabObj(nullptr);
  }
}

TEST_F(DisposalTest, ACutItemBurstsIntoItsPieces) {
  auto* item = MakeItem<ExplodeGrabObj>("Tomato", 16, Vector3(0, 1, 0));
  // Kinematic, so the item does not start to fall in the frame before the cut.
  item->getMyRb()->SetKinematic(true);
  item->explosionForce = 0.1f;
  for (int i = 0; i < 3; ++i) {
    GameObject* piece = world.CreateObject("Slice" + std::to_string(i), &item->Owner());
    // The offsets are -0.04, 0 and 0.04. With boxes 0.03 wide this leaves 0.01 between neighbours,
    // so the untilted pieces do not overlap when their colliders come on.
    piece->SetLocalPosition(Vector3(0.04f * (i - 1), 0, 0));
    // The pieces start inert: inactive, kinematic, without gravity and with the collider off. The
    // loop after the cut checks that each of these has been reversed.
    piece->SetActive(false);
    auto* body = piece->AddComponent<Rigidbody>();
    body->SetMass(0.02f);
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* box = piece->AddComponent<BoxCollider>();
    box->SetSize(Vector3(0.03f, 0.01f, 0.05f));
    box->SetEnabled(false);
    item->allExplodePieces.push_back(piece->AddComponent<GrabObject>());
  }
  GameObject* splash = world.CreateObject("Splash", &item->Owner());
  item->cutParticle = splash->AddComponent<ParticleSystem>();
  GameObject* sound = world.CreateObject("Squelch", &item->Owner());
  sound->AddComponent<AudioSource>()->clip = {"squelch", SilentClip()};
  item->breakSound = sound->AddComponent<AudioObject>();
  const Ref<GameObject> itemObject = &item->Owner();
  Frames(1);

  item->Cut();
  EXPECT_FALSE(item->Owner().ActiveSelf());
  EXPECT_FALSE(item->Owner().GetComponent<Collider>()->IsEnabled());
  // The splash and the sound must leave the item, because as its children they would go inactive
  // with it and be destroyed with it.
  EXPECT_EQ(splash->Parent(), nullptr);
  EXPECT_TRUE(item->cutParticle->IsPlaying());
  EXPECT_EQ(sound->Parent(), nullptr);
  EXPECT_TRUE(item->breakSound->Source()->IsPlaying());
  for (const auto& entry : item->allExplodePieces) {
    GrabObject* piece = entry.Get();
    EXPECT_TRUE(piece->Owner().ActiveInHierarchy());
    EXPECT_EQ(piece->Owner().Parent(), items);
    EXPECT_TRUE(piece->Owner().GetComponent<Collider>()->IsEnabled());
    EXPECT_FALSE(piece->getMyRb()->IsKinematic());
    EXPECT_TRUE(piece->getMyRb()->UseGravity());
    // Euler angles are read as 0 to 360, so a tilt a hair below zero shows up as 359.9 or more;
    // the second half of the check lets that rounding through.
    const Vector3 tilt = piece->Owner().EulerAngles();
    EXPECT_TRUE(tilt.x <= 35.01f || tilt.x >= 359.9f) << tilt.x;
  }
  Frames(1);
  for (const auto& entry : item->allExplodePieces)
    EXPECT_GT(entry->getMyRb()->Velocity().y, 1.0f);
  item->Cut();                        // a second cut does nothing
  EXPECT_EQ(items->ChildCount(), 4);  // the pieces and the item
  // The item outlives its cut for a moment, merely inactive, which is why it can still be read
  // above. Once it is destroyed the three pieces remain.
  Frames(10);
  EXPECT_FALSE(itemObject);
  EXPECT_EQ(items->ChildCount(), 3);
}

TEST_F(DisposalTest, ADecalShrinksAwayAfterSevenSeconds) {
  GameObject* decal = world.CreateObject("Splat");
  decal->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
  GameObject* shown = world.CreateObject("Shown", decal);
  // The component sits on the decal but scales the child. The child starts at 1 and the decal at
  // 0.5, so a value under 0.5 shows that the shrink has begun from the decal's scale.
  decal->AddComponent<DecalSelfDestroy>()->decalChild = shown;
  const Ref<GameObject> kept = decal;
  Frames(static_cast<int>(7 / kStep));
  EXPECT_EQ(shown->LocalScale(), Vector3::One());
  Frames(3);  // 0.04 s into the shrink: from the decal's own scale down
  EXPECT_LT(shown->LocalScale().x, 0.5f);
  EXPECT_GT(shown->LocalScale().x, 0.1f);
  Frames(5);
  // Eight frames (0.16 s) after the seven seconds the child has shrunk to nothing while the decal
  // object still exists; by the fifteenth frame (0.3 s) that is gone too.
  EXPECT_LT(shown->LocalScale().Length(), 1e-6f);
  EXPECT_TRUE(kept);
  Frames(7);
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace diner::test
