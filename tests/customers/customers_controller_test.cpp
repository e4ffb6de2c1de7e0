// The day's procession: the pause before each customer, the end of a day and of the game,
// forced and cancelled spawns, days the authored lists do not cover; the payment and the bell.
#include <gtest/gtest.h>

#include "customers/coins.h"
#include "customers/service_bell.h"
#include "tests/customers/service_world.h"

namespace diner::test {
namespace {

// Fixture for the flow: three days of three customers, each template named after its day and
// place, so D1C2 is the third customer of day 1 and a name alone tells which entry was spawned.
class FlowTest : public ServiceWorld {
 protected:
  void SetUp() override {
    ServiceWorld::SetUp();
    // Indices 0 to 11: the templates order with dialog 10 by default, and 11 is the completion
    // dialog that follows it.
    FillDialogs(12);
    for (int day = 0; day < 3; ++day) {
      CustomersController::Day list;
      for (int i = 0; i < 3; ++i)
        list.customerTemplates.push_back(
            MakeCustomerTemplate("D" + std::to_string(day) + "C" + std::to_string(i)));
      flow->days.push_back(std::move(list));
    }
  }
  // Empty when nobody is there, so a missing customer fails the comparison instead of
  // dereferencing null.
  std::string CurrentName() const {
    const Customer* customer = flow->GetCurrentCustomer();
    return customer ? customer->Owner().Name() : "";
  }
};

TEST_F(FlowTest, ADayOfThreeCustomersEndsWithClockOrEndGame) {
  for (int day = 0; day < 3; ++day) {
    SCOPED_TRACE(day);
    game->currentDay = day;
    game->currentCustomer = 0;
    // Earlier days' reactions go, so the counts below belong to this day alone.
    raised.clear();
    flow->SpawnCustomer();
    EXPECT_EQ(CurrentName(), "D" + std::to_string(day) + "C0");
    // Without a nav agent the customer is put straight at its destination, so no walking time is
    // needed.
    EXPECT_EQ(flow->GetCurrentCustomer()->Owner().Position(), flow->kioskPos->Position());
    for (int next = 1; next < 3; ++next) {
      flow->NextCustomer();
      EXPECT_TRUE(flow->SpawnPending());
      // The pause lasts 8 to 15 s. At 7.9 s even the shortest cannot be over and the previous
      // customer is still the current one; 7.2 s more makes 15.1 s, past the longest.
      Seconds(7.9f);
      EXPECT_EQ(CurrentName(), "D" + std::to_string(day) + "C" + std::to_string(next - 1));
      Seconds(7.2f);
      EXPECT_EQ(CurrentName(), "D" + std::to_string(day) + "C" + std::to_string(next));
      EXPECT_FALSE(flow->SpawnPending());
    }
    // Stepping past the third customer ends the day within the call: nothing is left pending, and
    // days 0 and 1 raise "Clock" where day 2 raises "EndGame".
    flow->NextCustomer();
    EXPECT_FALSE(flow->SpawnPending());
    EXPECT_EQ(Raised("Clock"), day < 2 ? 1 : 0);
    EXPECT_EQ(Raised("EndGame"), day < 2 ? 0 : 1);
  }
  EXPECT_TRUE(Logged("Game over!"));
}

// The nights are the authored days: with a fourth, night 3 ends the game and night 2 the day.
TEST_F(FlowTest, TheLastAuthoredDayEndsTheGame) {
  flow->days.push_back({{MakeCustomerTemplate("D3C0")}});
  for (int day : {2, 3}) {
    SCOPED_TRACE(day);
    game->currentDay = day;
    // The last place of the day, 2 on day 2 and 0 on day 3, so a single step runs off the list.
    game->currentCustomer = static_cast<int>(flow->days[day].customerTemplates.size()) - 1;
    raised.clear();
    flow->NextCustomer();
    EXPECT_EQ(Raised("Clock"), day == 2 ? 1 : 0);
    EXPECT_EQ(Raised("EndGame"), day == 3 ? 1 : 0);
  }
}

TEST_F(FlowTest, AForcedSpawnReplacesTheCustomerWithoutMovingOn) {
  flow->SpawnCustomer();
  const Ref<Customer> first = flow->GetCurrentCustomer();
  flow->ForceSpawnNextCustomer(0);
  Frames(2);
  // Both customers are called D0C0, so only the emptied reference proves that the first was
  // replaced.
  EXPECT_FALSE(first);
  EXPECT_EQ(CurrentName(), "D0C0");
  EXPECT_EQ(game->currentCustomer, 0);
}

TEST_F(FlowTest, OneSpawnAtATimeAndDestroyingCanCancelIt) {
  flow->SpawnCustomer();
  flow->NextCustomer();
  flow->ForceSpawnNextCustomer(1);  // replaces the pending 8..15 s spawn
  Seconds(1.1f);
  const Ref<Customer> spawned = flow->GetCurrentCustomer();
  // NextCustomer had already moved the place to 1; the forced spawn only shortens the wait to 1 s.
  EXPECT_EQ(CurrentName(), "D0C1");
  // Long enough for the replaced spawn to have fired too, had it survived.
  Seconds(15);
  EXPECT_EQ(flow->GetCurrentCustomer(), spawned.Get());

  flow->ForceSpawnNextCustomer(1);
  flow->DestroyCurrentCustomer(false);  // the spawn stays
  Frames(1);
  EXPECT_EQ(flow->GetCurrentCustomer(), nullptr);
  EXPECT_TRUE(flow->SpawnPending());
  // Nobody is standing there now, yet the pending spawn is still cancelled; the 2 s below outlast
  // its 1 s delay.
  flow->DestroyCurrentCustomer(true);
  EXPECT_FALSE(flow->SpawnPending());
  Seconds(2);
  EXPECT_EQ(flow->GetCurrentCustomer(), nullptr);
}

// Unlike a forced spawn, a removal started by the customer moves the place on and queues the next
// one.
TEST_F(FlowTest, TheCustomersOwnRemovalCountsItDone) {
  flow->SpawnCustomer();
  flow->GetCurrentCustomer()->DestroyCurrentCustomer();
  Frames(1);
  EXPECT_EQ(flow->GetCurrentCustomer(), nullptr);
  EXPECT_EQ(game->currentCustomer, 1);
  EXPECT_TRUE(flow->SpawnPending());
}

// Authored lists that do not cover the day: one log line naming the place, then "EndGame".
TEST_F(FlowTest, ADayWithoutAnEntryEndsTheGame) {
  // author spoils the lists just before its case runs. The changes stay for later cases, so each
  // case uses a day of its own: 3, then 2, then 1.
  struct Case {
    const char* name;
    int day;
    std::function<void()> author;
    const char* logged;
  };
  const Case cases[] = {
      {"no entry in days", 3, [] {}, "day 3, customer 0: no entry in days"},
      {"the customer's lists stop short", 2,
       [this] { flow->days[2].customerTemplates[0] = MakeCustomerTemplate("Short", 10, 2); },
       "the customer's dayTextDialogID or dayOrders has no entry for it"},
      {"a template without a customer", 1,
       [this] {
         auto bare = std::make_shared<Template>();
         bare->root = world.CreateDetached("Bare");
         flow->days[1].customerTemplates[0] = {"Bare", bare};
       },
       "the template has no Customer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.author();
    game->currentDay = c.day;
    game->currentCustomer = 0;
    raised.clear();
    // Only lines from this case may match, not those of the case before.
    MarkLog();
    flow->SpawnCustomer();
    Frames(1);
    EXPECT_EQ(flow->GetCurrentCustomer(), nullptr);
    EXPECT_TRUE(Logged(c.logged));
    // Comparing the whole list also rules out a second "EndGame" or a stray "Clock".
    EXPECT_EQ(raised, std::vector<std::string>{"EndGame"});
    EXPECT_FALSE(PlayerController::blockGlobal);
  }
  raised.clear();
  game->currentDay = 7;
  // Moving on from an uncovered day ends the game just as spawning on one does.
  flow->NextCustomer();
  EXPECT_EQ(raised, std::vector<std::string>{"EndGame"});

  // A place past the day's list: no customer comes, the day itself goes on.
  raised.clear();
  MarkLog();
  game->currentDay = 0;
  game->currentCustomer = 9;
  flow->SpawnCustomer();
  EXPECT_TRUE(Logged("day 0 has 3 customers, none at place 9"));
  EXPECT_TRUE(raised.empty());
}

TEST_F(FlowTest, ACustomerWithoutANavAgentIsPlacedAndStillServes) {
  MarkLog();
  flow->SpawnCustomer();
  EXPECT_TRUE(Logged("customer without a NavMeshAgent"));
  Seconds(1.5f);
  EXPECT_TRUE(flow->GetCurrentCustomer()->canInteract);
  EXPECT_EQ(Raised("ServiceBellSound"), 1);
}

// Fixture for the payment: a hidden pile of six coins and three bills, with a silent clip as its
// sound.
class PaymentTest : public ServiceWorld {
 protected:
  void SetUp() override {
    ServiceWorld::SetUp();
    pile = world.CreateObject("Coins");
    pile->SetActive(false);
    coins = pile->AddComponent<Coins>();
    for (int i = 0; i < 6; ++i)
      coins->coinObjects.push_back(world.CreateObject("Coin" + std::to_string(i), pile));
    for (int i = 0; i < 3; ++i)
      coins->paperBill.push_back(world.CreateObject("Bill" + std::to_string(i), pile));
    // Beside the pile, not under it: the pile switches off as the sound starts.
    GameObject* sound = world.CreateObject("MoneySound");
    auto* source = sound->AddComponent<AudioSource>();
    source->clip = {"money", std::make_shared<AudioClip>()};
    source->clip.ptr->samples.assign(source->clip.ptr->sampleRate, 0);
    coins->moneyTakeSoundObject = sound->AddComponent<AudioObject>();
    game->coins = pile;
  }
  // One character per piece, '1' when switched on: coins at 0 to 5, bills at 6 to 8. "100000010"
  // is the first coin and the second bill.
  std::string Shown() const {
    std::string out;
    for (const auto* list : {&coins->coinObjects, &coins->paperBill})
      for (const Ref<GameObject>& piece : *list)
        out += piece->ActiveSelf() ? '1' : '0';
    return out;
  }
  GameObject* pile = nullptr;
  Coins* coins = nullptr;
};

TEST_F(PaymentTest, ThePileAppearsOnceWithABankNoteAndIsTaken) {
  // Two overlapping requests: the 1.0 s one brings the pile out before the check at 1.05 s, and
  // the 1.4 s one runs out before the check at 1.55 s and must not change the pieces shown.
  game->ShowCoins(1.4f);
  game->ShowCoins(1.0f);
  Seconds(1.05f);
  ASSERT_TRUE(pile->ActiveSelf());
  const std::string first = Shown();
  // From index 6 on only bills are left, so this asks for at least one bank note whatever the
  // coins are.
  EXPECT_NE(first.substr(6).find('1'), std::string::npos) << first;
  Seconds(0.5f);  // the second call finds the pile out already
  EXPECT_EQ(Shown(), first);

  coins->Press();
  EXPECT_FALSE(pile->ActiveSelf());
  EXPECT_TRUE(coins->moneyTakeSoundObject->Source()->IsPlaying());
  // Taking the money switches off the pieces as well as the pile, so the next payment starts from
  // none.
  EXPECT_EQ(Shown(), "000000000");

  game->ShowCoins(0);  // at once
  EXPECT_TRUE(pile->ActiveSelf());
}

TEST_F(PaymentTest, TheBellRingsWhenPressedOrHit) {
  GameObject* bellObject = MakeBox(world, "Bell", Vector3(0, 0.05f, 2), Vector3(0.2f, 0.1f, 0.2f));
  auto* bell = bellObject->AddComponent<ServiceBell>();
  Frames(1);
  bell->Press();
  EXPECT_EQ(Raised("ServiceBellSound"), 1);
  // The box's underside starts at 0.95 and the bell's top is at 0.1, a fall that ends well within
  // the second simulated below.
  GameObject* thrown = MakeBox(world, "Thrown", Vector3(0, 1, 2), Vector3(0.1f, 0.1f, 0.1f));
  thrown->AddComponent<Rigidbody>()->SetMass(0.2f);
  Seconds(1);
  // At least 2, one for the press and one for the hit, since a bounce may ring it again.
  EXPECT_GE(Raised("ServiceBellSound"), 2);
}

}  // namespace
}  // namespace diner::test
