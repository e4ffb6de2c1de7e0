// The customer: arriving and turning, pressing for the order, judging what is handed over
// (every case of the judging table), the completion dialogs, dialog notices as reactions, the
// give gesture, the head look-at, and days its authored lists do not cover.
#include <gtest/gtest.h>

#include "customers/coins.h"
#include "platform/anim/animator.h"
#include "tests/customers/service_world.h"

namespace diner::test {
namespace {

using Item = Customer::OrdedItem;
using Meat = Bun::MeatType;

constexpr int kOrder = 10;     // the customer's order dialog; 11 completes it
constexpr int kTaken = 0;      // the item was struck off, no dialog started
constexpr int kComplete = -1;  // the completion dialog started

class CustomerTest : public ServiceWorld {
 protected:
  void SetUp() override {
    ServiceWorld::SetUp();
    FillDialogs(48);
  }

  // A customer standing at the counter, turned and pressable.
  Customer* Arrived(std::vector<Item> order) {
    Customer* customer = MakeCustomer("Customer", Vector3(0, 0, 2), kOrder, std::move(order));
    customer->UpdateDestination(flow->kioskPos.Get());
    Seconds(1.5f);
    return customer;
  }
  // Plays the order dialog to its end.
  void Order(Customer& customer) {
    customer.Press();
    Frames(2);
    Click();  // consumed: the customer's dialog skips the first press
    Click();
    Frames(1);
  }
  // Hands the item over; returns the dialog it started, kTaken or kComplete.
  int Give(Customer& customer, GrabObject& item) {
    const size_t mark = events.size();
    customer.OnTriggerOrCollision(item);
    Frames(1);
    int started = kTaken;
    for (size_t i = mark; i < events.size(); ++i)
      if (!std::get<2>(events[i]) && std::get<1>(events[i]) == 0) started = std::get<0>(events[i]);
    if (started == kOrder + 1) started = kComplete;
    if (started != kTaken && started != kComplete) {
      dialogs->NextLine();  // dismiss the complaint
      Frames(1);
    }
    return started;
  }
};

// One item handed over: its id, and for buns the meat and the toppings ("c" cheddar,
// "l" lettuce, "k" ketchup, "m" mustard); what it should start.
struct Handed {
  int id;
  Meat meat;
  std::string toppings;
  int expected;
  bool Has(char t) const { return toppings.find(t) != std::string::npos; }
};

struct JudgeCase {
  const char* name;
  std::vector<Item> order;
  std::vector<Handed> gives;
};

TEST_F(CustomerTest, JudgesEveryItemAgainstTheOrder) {
  // {objectID, wantLettuce, wantCheddar, wantKetchup, wantMustard}
  const Item cheddarBurger{0, false, true, false, false};
  const Item lettuceBurger{0, true, false, false, false};
  const Item plainBun{0};
  const Meat done = Meat::Done;
  const std::vector<JudgeCase> cases = {
      {"the right burger", {cheddarBurger}, {{0, done, "c", kComplete}}},
      {"two identical items, one at a time",
       {{7}, {7}},
       {{7, done, "", kTaken}, {7, done, "", kComplete}}},
      {"two entries with one id: the later one is compared",
       {cheddarBurger, lettuceBurger},
       {{0, done, "c", 36}, {0, done, "l", kTaken}, {0, done, "c", kComplete}}},
      {"all wanted toppings and one more",
       {cheddarBurger},
       {{0, done, "cl", 38}, {0, done, "c", kComplete}}},
      {"raw meat before missing cheddar", {cheddarBurger}, {{0, Meat::Raw, "", 34}}},
      {"burned meat", {cheddarBurger}, {{0, Meat::Burned, "c", 33}}},
      {"a bun without meat", {cheddarBurger}, {{0, Meat::None, "c", 32}}},
      {"cheddar missing", {cheddarBurger}, {{0, done, "", 35}}},
      {"lettuce missing", {lettuceBurger}, {{0, done, "", 36}}},
      {"cheddar unwanted", {plainBun}, {{0, done, "c", 37}}},
      {"lettuce unwanted", {plainBun}, {{0, done, "l", 38}}},
      {"ketchup missing", {{0, false, false, true, false}}, {{0, done, "", 39}}},
      {"mustard missing", {{0, false, false, false, true}}, {{0, done, "", 40}}},
      {"ketchup unwanted", {plainBun}, {{0, done, "k", 41}}},
      {"mustard unwanted", {plainBun}, {{0, done, "m", 42}}},
      {"the wrong bun", {plainBun}, {{1, done, "", 32}}},
      {"a hot dog on its own bun is judged by its toppings",
       {{1, false, false, false, true}},
       {{1, done, "", 40}, {1, Meat::Raw, "m", 34}, {1, done, "m", kComplete}}},
      {"an item not on the order", {plainBun}, {{7, done, "", 32}}},
      {"a knife not on the order", {plainBun}, {{Customer::kKnifeID, done, "", 47}}},
      {"anything completes an empty order", {}, {{5, done, "", kComplete}}},
      {"items other than buns match on the id", {{3, true, true}}, {{3, done, "", kComplete}}},
  };
  for (const JudgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Customer* customer = Arrived(c.order);
    Order(*customer);
    ASSERT_TRUE(customer->DidOrder());
    for (size_t i = 0; i < c.gives.size(); ++i) {
      SCOPED_TRACE(i);
      const Handed& g = c.gives[i];
      GrabObject* item = MakeItem(g.id, g.meat, g.Has('c'), g.Has('l'), g.Has('k'), g.Has('m'));
      const Ref<GrabObject> handed = item;
      const int feedback = Raised("positiveFeedback");
      EXPECT_EQ(Give(*customer, *item), g.expected);
      EXPECT_FALSE(handed) << "every judged item is consumed";
      const bool accepted = g.expected == kTaken || g.expected == kComplete;
      EXPECT_EQ(Raised("positiveFeedback"), feedback + (accepted ? 1 : 0));
      EXPECT_EQ(customer->canInteract, g.expected != kComplete);
    }
    world.Destroy(&customer->Owner());
    PlayerController::blockGlobal = false;
    dialogs->NextLine();
    Frames(2);
  }
}

TEST_F(CustomerTest, ItemsBeforeTheOrderAreLeftAlone) {
  Customer* customer = Arrived({{0}});
  GrabObject* item = MakeItem(0);
  customer->OnTriggerOrCollision(*item);
  Frames(1);
  EXPECT_TRUE(Ref<GrabObject>(item));
  EXPECT_EQ(Raised("positiveFeedback"), 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(CustomerTest, AnItemReportedTwiceInOneStepIsJudgedOnce) {
  Customer* customer = Arrived({{7}, {7}});
  Order(*customer);
  GrabObject* item = MakeItem(7);
  customer->OnTriggerOrCollision(*item);
  customer->OnTriggerOrCollision(*item);  // trigger and collision of the same contact step
  Frames(1);
  EXPECT_EQ(customer->ItemsOwed(), 1);
}

TEST_F(CustomerTest, WalksInTurnsRingsAndLooksAtThePlayer) {
  MarkLog();
  Customer* customer = MakeCustomer("Customer", Vector3(-3, 0, 4), kOrder, {{0}});
  EXPECT_TRUE(Logged("/Customer: customer without a NavMeshAgent"));
  EXPECT_FALSE(customer->canInteract);
  customer->UpdateDestination(flow->kioskPos.Get());
  EXPECT_EQ(customer->Owner().Position(), flow->kioskPos->Position());
  Frames(1);
  EXPECT_TRUE(customer->IsTurning());
  Seconds(0.3f);
  EXPECT_FALSE(customer->canInteract);
  EXPECT_EQ(Raised("ServiceBellSound"), 0);
  Seconds(0.35f);
  EXPECT_NEAR(customer->Owner().EulerAngles().y, 180, 0.01f);
  EXPECT_TRUE(customer->canInteract);
  EXPECT_TRUE(customer->LookAtPlayer());
  EXPECT_EQ(Raised("ServiceBellSound"), 1);
  EXPECT_LT(customer->LookWeight(), 0.5f);
  Seconds(0.7f);
  EXPECT_EQ(customer->LookWeight(), 1);

  // The head follows the camera, 0.2 below the eyes, with the weight reached so far.
  auto* animator = world.CreateObject("Model", &customer->Owner())->AddComponent<Animator>();
  customer->characterAnimator = animator;
  customer->ApplyLookAt(0);
  EXPECT_EQ(animator->LookAtPosition(), rig.camera->Owner().Position() - Vector3(0, 0.2f, 0));
  EXPECT_EQ(animator->LookAtWeight(), 1);

  // Pressed: the order dialog with the first press consumed, the view on the head.
  customer->Press();
  EXPECT_EQ(dialogs->CurrentDialog(), kOrder);
  EXPECT_TRUE(dialogs->SkipNextClick());
  EXPECT_TRUE(rig.player->IsFocusing());
  Frames(2);
  Click();
  Click();
  Frames(1);
  EXPECT_TRUE(customer->DidOrder());
  EXPECT_EQ(raised.back(), "dialog10");
  customer->Press();  // replayed for as long as it can be pressed
  EXPECT_EQ(dialogs->CurrentDialog(), kOrder);
}

TEST_F(CustomerTest, TurnsEveryDialogNoticeIntoReactions) {
  Arrived({});
  const int d = AddDialog({L("a"), L("b")});
  dialogs->StartDialog(d, false, false);
  Frames(2);
  Click();
  Frames(2);
  Click();
  const std::string id = "dialog" + std::to_string(d);
  EXPECT_EQ(Raised(id + "step0"), 1);
  EXPECT_EQ(Raised(id + "step1"), 1);
  EXPECT_EQ(Raised(id), 1);
}

TEST_F(CustomerTest, TheCompletionDialogDecidesWhereTheCustomerGoes) {
  struct Case {
    int orderDialog;  // the completion dialog is the next one
    bool leaves;
    bool nextCustomer;
  };
  for (const Case c : {Case{10, true, true}, Case{1, true, false}, Case{19, false, false}}) {
    SCOPED_TRACE(c.orderDialog + 1);
    game->currentCustomer = 0;
    Customer* customer = MakeCustomer("Customer", Vector3(0, 0, 2), c.orderDialog, {});
    customer->UpdateDestination(flow->kioskPos.Get());
    Seconds(1.5f);
    customer->Press();
    Frames(2);
    Click();
    Click();
    Frames(1);
    GrabObject* item = MakeItem(7);
    customer->OnTriggerOrCollision(*item);
    EXPECT_EQ(dialogs->CurrentDialog(), c.orderDialog + 1);
    EXPECT_FALSE(customer->canInteract);
    Frames(2);
    Click();
    Frames(1);
    EXPECT_EQ(customer->CurrentDestination(), c.leaves ? flow->endPos.Get() : flow->kioskPos.Get());
    EXPECT_EQ(customer->LookAtPlayer(), !c.leaves);
    EXPECT_FALSE(customer->canInteract);
    EXPECT_EQ(game->currentCustomer, c.nextCustomer ? 1 : 0);
    world.Destroy(&customer->Owner());
    Frames(1);
  }
}

TEST_F(CustomerTest, TheGiveGestureHoldsPressesUntilTheCoinsAppear) {
  GameObject* pile = world.CreateObject("Coins");
  pile->SetActive(false);
  pile->AddComponent<Coins>();
  game->coins = pile;
  Customer* customer = Arrived({});
  customer->PlayInteractAnim();
  EXPECT_TRUE(dialogs->blockSkipDialog);
  Seconds(1.35f);
  EXPECT_FALSE(pile->ActiveSelf());
  Seconds(0.1f);
  EXPECT_TRUE(pile->ActiveSelf());
  EXPECT_FALSE(dialogs->blockSkipDialog);
}

TEST_F(CustomerTest, ADayTheListsDoNotCoverIsLoggedAndNothingFreezes) {
  Customer* customer = Arrived({{7}});
  Order(*customer);
  game->currentDay = 5;
  MarkLog();
  customer->Press();
  EXPECT_TRUE(Logged("/Customer: dayTextDialogID has no entry for day 5 (3 authored)"));
  EXPECT_FALSE(PlayerController::blockGlobal);
  EXPECT_FALSE(dialogs->IsPlaying());
  MarkLog();
  GrabObject* item = MakeItem(7);
  customer->OnTriggerOrCollision(*item);
  EXPECT_TRUE(Logged("/Customer: dayOrders has no entry for day 5 (3 authored)"));
  EXPECT_FALSE(dialogs->IsPlaying());
}

}  // namespace
}  // namespace diner::test

namespace diner::test {
namespace {

// A customer authored into a scene can wake before the managers; it listens once it starts.
TEST(CustomerInAScene, ListensOnceTheManagersAreUp) {
  World world;
  InstallEngine(world, TestOptions());
  GameObject* object = world.CreateObject("Customer");
  object->AddComponent<ReactionObject>()->allReactions = {{"dialog5", 0, {}}};
  object->AddComponent<Customer>();
  GameObject* managers = world.CreateObject("Managers");
  auto* dialogs = managers->AddComponent<DialogController>();
  auto* reactions = managers->AddComponent<ReactionController>();
  world.Frame(kFrame);
  dialogs->dialogDoneEvent.Invoke(5, 0, true);
  EXPECT_EQ(reactions->RaisedCount("dialog5"), 1);
  EXPECT_EQ(reactions->reactionEvent.ListenerCount(), 1u);  // its own reaction object
  world.Frame(kFrame);
  dialogs->dialogDoneEvent.Invoke(5, 0, true);
  EXPECT_EQ(reactions->RaisedCount("dialog5"), 2);  // subscribed once, not once per start
  PlayerController::blockGlobal = true;
}

}  // namespace
}  // namespace diner::test
