/*
 * Exercises the life of a carried item: taken into the hand, pulled along by velocity, thrown or
 * dropped, eased onto a spot, broken or cut, and brought back when lost. The fixture builds a
 * player world with a container for loose items and two sound templates, so results can be read
 * from parents, layers, body settings and the sound objects that appear among the world's roots.
 * Some tests call an item's methods directly to isolate one step, while others drive it by button
 * input and simulated frames. Items are settled first, since landing on the floor has effects of
 * its own.
 */
#include <gtest/gtest.h>

#include "audio/audio_controller.h"
#include "audio/audio_object.h"
#include "platform/physics/collision.h"
#include "platform/render/particle_system.h"
#include "tests/interaction/test_items.h"
#include "tests/player/player_rig.h"

namespace diner::test {
namespace {

// The engine, the player and the managers items reach: the loose-items container and an
// audio manager whose drop and combine sounds are small templates made here.
class GrabTest : public PlayerWorld {
 protected:
  // The base set-up must come first, as it provides the world and player used here. The final
  // settling lets the plate come to rest before a test starts measuring.
  void SetUp() override {
    PlayerWorld::SetUp();
    GameObject* managers = world.CreateObject("Managers");
    loose = world.CreateObject("GrabObjects");
    managers->AddComponent<GameManager>()->currentGrabObjects = loose;
    audio = managers->AddComponent<AudioController>();
    audio->dropSound = SoundTemplate("drop");
    audio->grabObjectCombineSound = SoundTemplate("combine");
    item = MakeItem("Plate", Vector3(0, 0.1f, 2));
    Settle();
  }

  // The template's root is created detached, so it is not itself found among the world's roots
  // when sounds are counted. The handle returned is looked up again by the name it was stored
  // under.
  Asset<Template> SoundTemplate(const std::string& name) {
    auto t = std::make_shared<Template>();
    t->root = world.CreateDetached(name);
    t->root->AddComponent<AudioSource>();
    t->root->AddComponent<AudioObject>();
    world.assets.Put("template", name, t);
    return world.assets.Get<Template>(name);
  }
  CountingGrab* MakeItem(const std::string& name, Vector3 position) {
    GameObject* o = MakeBox(world, name, position, Vector3(0.2f, 0.2f, 0.2f));
    o->AddComponent<Rigidbody>()->SetMass(0.5f);
    return o->AddComponent<CountingGrab>();
  }
  // The drop sounds spawned so far, by volume.
  std::vector<float> DropVolumes() const {
    // Spawned sounds are recognised by a root name starting with the template's name. Those
    // already being destroyed are passed over, so a case does not count what an earlier one left.
    std::vector<float> volumes;
    for (const auto& root : world.Roots())
      if (root->Name().rfind("drop", 0) == 0 && !root->IsDestroying())
        volumes.push_back(root->GetComponent<AudioSource>()->volume);
    return volumes;
  }
  // Dereferences the item's body without a check, so it is only for items made with a Rigidbody.
  Rigidbody& Body(GrabObject* g) { return *g->getMyRb(); }

  GameObject* loose = nullptr;
  AudioController* audio = nullptr;
  CountingGrab* item = nullptr;
};

TEST_F(GrabTest, TakingAnItemIntoTheHandFreezesLightensAndLayersIt) {
  rig.player->EquipGrabObj(item);
  EXPECT_TRUE(item->isEquiped());
  EXPECT_EQ(item->Owner().Parent(), rig.holder);
  EXPECT_EQ(item->Owner().Layer(), kHeldItemLayer);
  EXPECT_FALSE(Body(item).UseGravity());
  // The hand replaces the 0.5 kg set by MakeItem with 0.01 kg and keeps the old value aside, so
  // that letting go can restore it.
  EXPECT_FLOAT_EQ(Body(item).Mass(), 0.01f);
  EXPECT_FLOAT_EQ(item->SavedMass(), 0.5f);
  EXPECT_EQ(rig.player->getGrabObj(), item);
}

TEST_F(GrabTest, AHeldItemChasesTheHoldPointAt700TimesTheStep) {
  rig.player->EquipGrabObj(item);
  item->SetDragOffset(Vector3(0.1f, 0.05f, 9));  // z is not used
  const Vector3 target =
      rig.holder->Position() + rig.holder->Right() * 0.1f + rig.holder->Up() * 0.05f;
  // The factor comes to 700 x 0.02 = 14, so an item 0.5 m from its target is given 7 m/s towards
  // it.
  const Vector3 expected = (target - item->Owner().Position()) * 700 * 0.02f;
  // Called directly so that the velocity can be read before a physics step changes it.
  item->FixedUpdate();
  const Vector3 v = Body(item).Velocity();
  EXPECT_NEAR(v.x, expected.x, 1e-3f);
  EXPECT_NEAR(v.y, expected.y, 1e-3f);
  EXPECT_NEAR(v.z, expected.z, 1e-3f);
  Seconds(1);
  EXPECT_LT(Distance(item->Owner().Position(), target), 0.05f);
}

struct ThrowCase {
  const char* name;
  int button;
  bool impulse;
};

TEST_F(GrabTest, ThrowPushesAlongTheViewWhileDropOnlyLetsGo) {
  const ThrowCase cases[] = {{"throw", 0, true}, {"drop", 1, false}};
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    CountingGrab* cup = MakeItem(std::string("Cup-") + c.name, Vector3(1, 0.1f, 1));
    Settle();
    rig.player->EquipGrabObj(cup);
    // Half a second for the pull to bring the cup to the hold point. Otherwise its chasing speed
    // would be mistaken for the throw.
    Frames(30);
    input().SetButtonState(c.button, true);
    Frames(1);
    input().SetButtonState(c.button, false);
    EXPECT_FALSE(rig.player->hasGrabObj());
    EXPECT_FALSE(cup->isEquiped());
    EXPECT_FLOAT_EQ(Body(cup).Mass(), 0.5f);
    EXPECT_TRUE(Body(cup).UseGravity());
    // A released item moves under the managers' container instead of staying a child of the hand.
    EXPECT_EQ(cup->Owner().Parent(), loose);
    EXPECT_EQ(cup->Owner().Layer(), kInteractableLayer);
    // The impulse is 40 x 0.02 along the view; the pull's last velocity was close to zero.
    const float forward = Dot(Body(cup).Velocity(), eye().Forward());
    Frames(1);
    const float after = Dot(Body(cup).Velocity(), eye().Forward());
    if (c.impulse) {
      // An impulse of 0.8 on 0.5 kg gives 1.6 m/s, and 80% of that, 1.28 m/s, is demanded. The
      // larger of two readings is used because the push may show only after the next frame.
      EXPECT_GT(std::max(forward, after), 0.8f / 0.5f * 0.8f);
    } else {
      EXPECT_LT(std::abs(after), 0.3f);
      EXPECT_NEAR(Body(cup).AngularVelocity().Length(), 0, 0.5f);
    }
  }
}

// Lost through the floor (a gap, a fast throw): back where it was found, at rest. A part of an
// assembled item is left to its item.
TEST_F(GrabTest, AnItemFallenOutOfTheWorldReturnsToWhereItWasFound) {
  // Taken after settling, so this is the resting place the item must return to, not the point
  // where it was created.
  const Vector3 found = item->Owner().Position();
  item->Owner().SetPosition(Vector3(0, -5, 2));
  Body(item).SetVelocity(Vector3(0, -20, 0));
  Frames(2);
  EXPECT_NEAR(Distance(item->Owner().Position(), found), 0, 0.05f);
  // The body was sent down at 20 m/s. Moving it back without clearing that speed would drive it
  // into the floor again.
  EXPECT_LT(Body(item).Velocity().Length(), 1.0f);

  // A part of an assembled item follows its parent and is left alone.
  CountingGrab* part = MakeItem("Part", Vector3(0, 0.5f, 2));
  Settle();
  part->Owner().SetParent(&item->Owner(), true);
  // The plate lies near the floor, so a local height of -9 puts the part almost 9 m below it, well
  // past the limit that brings loose items back.
  part->Owner().SetLocalPosition(Vector3(0, -9, 0));
  Frames(2);
  EXPECT_LT(part->Owner().Position().y, GrabObject::kLostBelow);
}

TEST_F(GrabTest, ASecondItemIsRefusedWhileTheHandIsFull) {
  CountingGrab* other = MakeItem("Knife", Vector3(1, 0.1f, 1));
  Settle();
  int equips = 0;
  // Counts the equip event, which must fire for the first item and stay silent for the refused
  // one.
  rig.player->onGrabObjEquip.Subscribe(*rig.player, [&](GrabObject&) { ++equips; });
  rig.player->EquipGrabObj(item);
  rig.player->EquipGrabObj(other);
  EXPECT_EQ(equips, 1);
  EXPECT_EQ(rig.player->getGrabObj(), item);
  EXPECT_FALSE(other->isEquiped());
  // The refused knife is left untouched: it joins neither the hand nor the loose-items container.
  EXPECT_EQ(other->Owner().Parent(), nullptr);
  EXPECT_EQ(other->Owner().Layer(), kInteractableLayer);
}

TEST_F(GrabTest, PlacingEasesIntoPositionIn015sAndIntoRotationIn025s) {
  GameObject* spot = world.CreateObject("Spot");
  spot->SetPosition(Vector3(2, 1, 2));
  item->localPosOffset = Vector3(0, 0.1f, 0);
  // Both angles are off the target: 350 degrees is 10 short of a full turn, and the 20 about z is
  // used below to see that turning is still under way.
  item->Owner().SetEulerAngles(Vector3(0, 350, 20));
  item->SetOnPlace(spot, nullptr, false);
  // The first step runs inside the call: the start pose is recorded there, nothing moved yet.
  EXPECT_EQ(item->Owner().Parent(), spot);
  EXPECT_TRUE(item->IsPlacing());
  EXPECT_FALSE(item->canInteract);
  EXPECT_FALSE(item->Owner().GetComponent<Collider>()->IsEnabled());
  EXPECT_EQ(item->Owner().Layer(), kDefaultLayer);
  EXPECT_TRUE(Body(item).IsKinematic());
  // While it is placed the item is out of physics altogether: no collider, a kinematic body and
  // every axis frozen, so nothing can knock it off its spot.
  EXPECT_EQ(Body(item).Constraints(), RigidbodyConstraints::FreezeAll);
  bool clicked = false;
  for (const auto& root : world.Roots())
    clicked |= root->Name().rfind("combine", 0) == 0;
  EXPECT_TRUE(clicked);

  Frames(6);  // 0.1 s: both still easing
  EXPECT_GT(Distance(item->Owner().LocalPosition(), item->localPosOffset), 1e-3f);
  // Ten frames in all are about 0.167 s, between the end of the move at 0.15 s and the end of the
  // turn at 0.25 s.
  Frames(4);  // past 0.15 s: in position, still turning
  EXPECT_EQ(item->Owner().LocalPosition(), item->localPosOffset);
  EXPECT_TRUE(item->IsPlacing());
  EXPECT_GT(std::abs(SignedAngle(item->Owner().LocalEulerAngles().z)), 1e-3f);
  Frames(6);  // past 0.25 s
  EXPECT_FALSE(item->IsPlacing());
  EXPECT_EQ(item->Owner().LocalEulerAngles(), Vector3());
}

TEST_F(GrabTest, PlacingOntoAnotherItemMakesItPartOfIt) {
  CountingGrab* bun = MakeItem("Bun", Vector3(1, 0.1f, 1));
  // The spot is a child of the bun, so the parent checked below tells whether the item was
  // attached to the spot or to the bun itself.
  GameObject* spot = world.CreateObject("Spot", &bun->Owner());
  Settle();
  item->SetOnPlace(spot, bun, true);
  // With another item given, the parent is that item. With null, as in the test before, it is the
  // spot.
  EXPECT_EQ(item->Owner().Parent(), &bun->Owner());
  Seconds(0.3f);
  EXPECT_EQ(item->Owner().LocalPosition(), item->localPosOffset);
}

TEST_F(GrabTest, AStandInReplacesTheItemWhenItsPlacingMotionEnds) {
  GameObject* stand = world.CreateObject("BunLettuce");
  stand->SetActive(false);
  GameObject* spot = world.CreateObject("Spot");
  item->SetHelpLettuceObj(stand);
  item->SetOnPlace(spot, nullptr, false);
  Frames(9);  // 0.15 s
  EXPECT_TRUE(item->Owner().ActiveSelf());
  // Eleven frames are about 0.18 s, past the move but short of the 0.25 s turn. The swap happens
  // when the position is reached and ends the whole motion, so IsPlacing is already false.
  Frames(2);
  EXPECT_FALSE(item->Owner().ActiveSelf());
  EXPECT_TRUE(stand->ActiveSelf());
  EXPECT_FALSE(item->IsPlacing());
}

TEST_F(GrabTest, TakingAPlacedItemStopsItsPlacingMotion) {
  GameObject* spot = world.CreateObject("Spot");
  item->SetOnPlace(spot, nullptr, false);
  Frames(2);
  // SetOnPlace switched interaction off, so the item has to be enabled again before the hand takes
  // it, two frames into the motion.
  item->EnableGrabObject();
  rig.player->EquipGrabObj(item);
  EXPECT_FALSE(item->IsPlacing());
  EXPECT_EQ(item->Owner().Parent(), rig.holder);
}

TEST_F(GrabTest, APlacingMotionWhoseItemIsDestroyedEndsQuietly) {
  GameObject* spot = world.CreateObject("Spot");
  item->SetOnPlace(spot, nullptr, false);
  world.Destroy(&item->Owner());
  // Half a second outlasts both the move and the turn, so a motion that still touched the
  // destroyed item would do so here.
  Frames(30);
  EXPECT_EQ(world.Find("Plate"), nullptr);
}

TEST(LerpAngles, EachAxisTurnsTheShortWayWithAClampedFraction) {
  struct Case {
    Vector3 a, b;
    float t;
    Vector3 expected;
  };
  // Results are not wrapped into 0 to 360. From 350 to 10 the short way is +20, so halfway is 360,
  // and from 0 to 270 it is -90. A half turn from 0 to 180 goes the positive way.
  const Case cases[] = {
      {{350, 10, 0}, {10, 350, 0}, 0.5f, {360, 0, 0}}, {{0, 0, 0}, {0, 270, 0}, 1, {0, -90, 0}},
      {{0, 0, 90}, {0, 0, 0}, 2, {0, 0, 0}},  // fraction clamped to 1
      {{0, 0, 90}, {0, 0, 0}, -1, {0, 0, 90}},         {{0, 0, 0}, {180, 0, 0}, 0.5f, {90, 0, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 r = LerpAngles(c.a, c.b, c.t);
    EXPECT_NEAR(r.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(r.z, c.expected.z, 1e-4f);
  }
}

// One blow against a plate: its state beforehand, the speed and target of the contact, and the two
// results to expect, breaking and the sound's volume.
struct ImpactCase {
  const char* name;
  bool breakable;
  float speed;
  const char* against;  // "floor", "customer", "station"
  bool held, placing;
  bool breaks;
  float dropVolume;  // 0: no drop sound
};

TEST_F(GrabTest, ImpactsBreakOrClatterByTheirSpeedAndWhatWasHit) {
  // A clatter's volume is the speed divided by 13, so 2.4 m/s gives about 0.185. Near-equal rows
  // pin the limits: 2.5 breaks and 2.4 does not, 1 is heard and 0.3 is not. Breaking replaces the
  // clatter, and customers and stations silence it.
  const ImpactCase cases[] = {
      {"hard on the floor", true, 2.5f, "floor", false, false, true, 0},
      {"just under the threshold", true, 2.4f, "floor", false, false, false, 2.4f / 13},
      {"unbreakable", false, 5, "floor", false, false, false, 5.0f / 13},
      {"against a customer", true, 5, "customer", false, false, false, 0},
      {"slow customer hit is silent", true, 1, "customer", false, false, false, 0},
      {"landing on a station", false, 1, "station", false, false, false, 0},
      {"gentle", false, 1, "floor", false, false, false, 1.0f / 13},
      {"too slow to hear", false, 0.3f, "floor", false, false, false, 0},
      {"held items never break", true, 5, "floor", true, false, false, 5.0f / 13},
      {"easing onto a spot", true, 5, "floor", false, true, false, 0},
  };
  GameObject* customer = MakeBox(world, "Customer", Vector3(5, 1, 5), Vector3(0.5f, 2, 0.5f));
  AddCustomer(*customer);
  GameObject* grill = MakeBox(world, "Grill", Vector3(-5, 0.5f, 5), Vector3(1, 1, 1));
  grill->AddComponent<TriggerObject>();
  for (const ImpactCase& c : cases) {
    SCOPED_TRACE(c.name);
    CountingGrab* plate = MakeItem(c.name, Vector3(3, 0.1f, -3));
    // Breaking destroys the plate, so a Ref is kept that can be tested afterwards, when the raw
    // pointer may no longer be valid.
    const Ref<CountingGrab> left(plate);
    plate->breakable = c.breakable;
    Frames(2);
    // The plate may already have made a sound by touching the floor in the two frames above. Those
    // are removed so that only the blow below is counted.
    for (const auto& root : world.Roots())
      if (root->Name().rfind("drop", 0) == 0) world.Destroy(root.get());
    Frames(1);
    if (c.held) rig.player->EquipGrabObj(plate);
    if (c.placing) plate->SetOnPlace(world.CreateObject("Spot"), nullptr, false);
    Rigidbody& body = Body(plate);
    // Placing leaves the body kinematic and frozen. Undoing that gives every case a free body, so
    // the item's own state has to decide the result.
    body.SetKinematic(false);
    body.SetConstraints(RigidbodyConstraints::None);
    // By the time the callback runs the impact has stopped the body; only the contact keeps
    // the speed it struck with.
    body.SetVelocity(Vector3::Zero());
    const std::string what = c.against;
    GameObject* other = what == "customer"  ? customer
                        : what == "station" ? grill
                                            : world.Find("Floor");
    // The contact is built by hand and passed straight to the callback, which gives exact speeds
    // such as 2.4 that a simulated fall could not hit reliably.
    Collision hit;
    hit.collider = other->GetComponent<Collider>();
    hit.gameObject = other;
    hit.relativeVelocity = Vector3(0, -c.speed, 0);
    plate->OnCollisionEnter(hit);
    EXPECT_EQ(plate->Owner().IsDestroying(), c.breaks);
    const std::vector<float> volumes = DropVolumes();
    if (c.dropVolume > 0) {
      // An assert, because the next line would read past the end if no sound had been made.
      ASSERT_EQ(volumes.size(), 1u);
      EXPECT_NEAR(volumes[0], c.dropVolume, 1e-4f);
    } else {
      EXPECT_TRUE(volumes.empty());
    }
    if (c.held) {
      // The secondary button drops the held plate, since a full hand would refuse the plate of a
      // later case.
      input().SetButtonState(1, true);
      Frames(1);
      input().SetButtonState(1, false);
      Frames(1);
    }
    // A plate left lying here would be struck by the next case's plate.
    if (left) world.Destroy(&left->Owner());
    Frames(1);
  }
}

// A china plate of the kitchen's shape and weight, dropped for real: above 2.4 m/s (0.29 m of
// fall) it breaks wherever in a physics step it lands.
TEST_F(GrabTest, ADroppedPlateBreaksFromEveryHeightAboveItsBreakSpeed) {
  struct Case {
    float height;  // of the underside above the floor, m
    bool breaks;
  };
  // A fall of 0.2 m ends at about 2.0 m/s and one of 0.4 m at about 2.8 m/s, either side of the
  // limit. The heights 1 cm apart move the landing to different moments within a physics step.
  const Case cases[] = {{0.2f, false}, {0.4f, true},  {0.7f, true},  {1.0f, true},
                        {1.3f, true},  {1.31f, true}, {1.32f, true}, {1.6f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.height) + " m");
    // Half the 0.025 m thickness is added so that the height is measured from the underside.
    GameObject* o =
        MakeBox(world, "Plate", Vector3(3, c.height + 0.0125f, -3), Vector3(0.22f, 0.025f, 0.22f));
    auto* body = o->AddComponent<Rigidbody>();
    body->SetMass(0.2f);
    // From 1.6 m the plate lands at about 5.6 m/s, which is some 11 cm in a 0.02 s step, over four
    // times its own thickness.
    body->SetCollisionDetection(CollisionDetectionMode::Continuous);
    auto* plate = o->AddComponent<CountingGrab>();
    plate->breakable = true;
    const Ref<CountingGrab> left(plate);
    // The highest fall takes about 0.57 s, so one second covers the landing in each case.
    Seconds(1);
    EXPECT_EQ(!left.Get() || left->Owner().IsDestroying(), c.breaks);
    if (left) world.Destroy(&left->Owner());
    Frames(1);
  }
}

// A bun thrown from the hand at the edges and corners of a counter, from several distances,
// heights and directions: no contact sends it off faster than it came (gravity aside).
TEST_F(GrabTest, ThrownItemsNeverGainSpeedFromAnEdgeOrCorner) {
  struct Counter {
    float distance;  // from the player to its near face, m
    float top;       // height of its top face; the held bun flies at about 1.4 m
    float side;      // x of its left face (10: far aside, only the top edge is met)
  };
  std::vector<Counter> counters;
  // Three distances, four tops and three sides give 36 counters, and the two yaws below make 72
  // throws.
  for (float distance : {0.6f, 1.0f, 1.4f})
    for (float top : {1.25f, 1.38f, 1.42f, 1.46f})
      for (float side : {-0.1f, 0.05f, 10.0f})
        counters.push_back({distance, top, side});
  // The fixture's own plate is switched off so that it cannot get in the way of the thrown bun.
  item->Owner().SetActive(false);
  for (const float yaw : {0.0f, 20.0f})
    for (const Counter& c : counters) {
      SCOPED_TRACE("counter " + std::to_string(c.distance) + " m away, top " +
                   std::to_string(c.top) + " m, side " + std::to_string(c.side) + ", yaw " +
                   std::to_string(yaw));
      // Turns faces into a centre for a box of 2 x 0.9 x 0.6 m: half the width is added to the
      // left face, half the height taken from the top and half the depth added to the near face.
      GameObject* counter =
          MakeBox(world, "Counter", Vector3(c.side + 1, c.top - 0.45f, c.distance + 0.3f),
                  Vector3(2, 0.9f, 0.6f));
      GameObject* o = MakeBox(world, "Bun", rig.holder->Position(), Vector3(0.13f, 0.07f, 0.13f),
                              kInteractableLayer);
      auto* body = o->AddComponent<Rigidbody>();
      body->SetMass(0.1f);
      body->SetAngularDrag(0.5f);
      body->SetInterpolation(true);
      body->SetCollisionDetection(CollisionDetectionMode::Continuous);
      auto* bun = o->AddComponent<CountingGrab>();
      rig.body->SetRotation(Quaternion::Euler(0, yaw, 0));
      Frames(2);
      rig.player->EquipGrabObj(bun);
      Frames(20);
      // The throw is made directly instead of by a button, and the player's hand is then emptied
      // explicitly so that it can take the next bun.
      bun->Throw(true, true);
      rig.player->SetGrabObj(nullptr);
      const float fall = 9.81f * world.time.fixedDeltaTime;
      float before = body->Velocity().Length();
      for (int step = 0; step < 60; ++step) {
        // The frame is as long as the fixed step, so the speeds compared are one physics step
        // apart.
        world.Frame(world.time.fixedDeltaTime);
        const float after = body->Velocity().Length();
        // One step of gravity adds at most about 0.2 m/s for a 0.02 s step, and 0.25 m/s more is
        // tolerated. The bound follows the latest speed, so a bun slowed by one contact may not
        // regain it at the next.
        ASSERT_LE(after, before + fall + 0.25f) << "step " << step;
        before = after;
      }
      world.Destroy(o);
      world.Destroy(counter);
      Frames(1);
    }
}

TEST_F(GrabTest, BreakingPlaysTheEffectAndSoundWhichOutliveTheItem) {
  GameObject* effect = world.CreateObject("Shards", &item->Owner());
  effect->SetLayer(kInteractableLayer);
  item->breakParticle = effect->AddComponent<ParticleSystem>();
  GameObject* sound = world.CreateObject("Crash", &item->Owner());
  sound->AddComponent<AudioSource>();
  item->breakSound = sound->AddComponent<AudioObject>();
  item->Break();
  // The effect and sound start as children of the plate and would be destroyed with it, so Break
  // has to detach them first.
  EXPECT_EQ(effect->Parent(), nullptr);
  EXPECT_EQ(effect->Layer(), kDefaultLayer);
  EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_EQ(sound->Parent(), nullptr);
  Frames(1);
  EXPECT_EQ(world.Find("Plate"), nullptr);
  EXPECT_NE(world.Find("Shards"), nullptr);
  EXPECT_NE(world.Find("Crash"), nullptr);
  // The sound object is not left behind for good: within about two seconds of the break it is gone
  // too.
  Seconds(2.1f);
  EXPECT_EQ(world.Find("Crash"), nullptr);
}

TEST_F(GrabTest, WithoutABreakEffectBreakingOnlyDestroysAndCuttingOnlyCuts) {
  CountingGrab* lettuce = MakeItem("Lettuce", Vector3(1, 0.1f, 1));
  Settle();
  lettuce->Cut();
  // The repeated cut must be ignored, so the counter stays at one.
  lettuce->Cut();
  EXPECT_EQ(lettuce->cuts, 1);
  EXPECT_FALSE(lettuce->Owner().IsDestroying());
  item->Break();
  EXPECT_TRUE(item->Owner().IsDestroying());
}

TEST_F(GrabTest, InstantEquipInitialisesAndTakesAFreshItemIntoTheHand) {
  GameObject* o = MakeBox(world, "Fresh", Vector3(1, 0.1f, 1), Vector3(0.2f, 0.2f, 0.2f));
  o->AddComponent<Rigidbody>();
  auto* fresh = o->AddComponent<GrabObject>();
  // No frame has run since the component was added, so InstantEquip has to do the initialising
  // that would otherwise come at start.
  fresh->InstantEquip();
  EXPECT_TRUE(fresh->IsInitialized());
  EXPECT_TRUE(fresh->isEquiped());
  EXPECT_EQ(rig.player->getGrabObj(), fresh);
}

TEST_F(GrabTest, AnItemWithoutABodyIsTakenLogicallyButDoesNotMove) {
  GameObject* o = world.CreateObject("Poster");
  o->SetPosition(Vector3(1, 1, 1));
  auto* poster = o->AddComponent<GrabObject>();
  Frames(1);
  rig.player->EquipGrabObj(poster);
  EXPECT_TRUE(rig.player->hasGrabObj());
  // The hand records the item, but without a Rigidbody to pull it is neither attached to the
  // holder nor moved.
  EXPECT_EQ(o->Parent(), nullptr);
  EXPECT_EQ(o->Position(), Vector3(1, 1, 1));
}

}  // namespace
}  // namespace diner::test
