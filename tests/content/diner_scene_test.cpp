// The diner as authored: it loads (every template, asset and path it names exists, or the load
// fails), each customer of each night has its order and thanks among the dialogs, every dialog line
// has a speaker and a text, and each beat of the story has reactions that answer it.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "customers/customer.h"
#include "customers/customers_controller.h"
#include "game/game_manager.h"
#include "game/item_kinds.h"
#include "game/reaction_controller.h"
#include "game/settings_table.h"
#include "interaction/grab_object.h"
#include "interaction/interactable.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "platform/engine/engine_setup.h"
#include "platform/ui/label.h"
#include "story/dialog_controller.h"
#include "story/phone.h"
#include "story/reaction_object.h"
#include "story/sticky_note.h"
#include "tests/player/player_rig.h"
#include "ui/localization.h"
#include "ui/ui_controller.h"

namespace diner {
namespace {

class DinerScene : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallEngine(world, test::TestOptions());
    world.log.AddListener([this](const LogEntry& entry) {
      if (entry.type == LogType::Warning || entry.type == LogType::Error)
        problems.push_back(entry.message);
    });
    ASSERT_EQ(world.LoadSceneNow("diner"), "");
    dialogs = DialogController::instance.Get();
    flow = CustomersController::instance.Get();
    ASSERT_NE(dialogs, nullptr);
    ASSERT_NE(flow, nullptr);
  }

  // Every reaction id some reaction object of the scene or of a customer answers.
  std::set<std::string> Answered() const {
    std::set<std::string> ids;
    auto collect = [&ids](const GameObject& root) {
      for (const ReactionObject* reactions : root.GetComponentsInChildren<ReactionObject>(true))
        for (const ReactionObject::ReactionEvent& entry : reactions->allReactions)
          ids.insert(entry.reactionID);
    };
    for (const auto& root : world.Roots())
      collect(*root);
    for (const CustomersController::Day& day : flow->days)
      for (const Asset<Template>& customer : day.customerTemplates)
        if (customer) collect(*customer->root);
    return ids;
  }

  World world;
  std::vector<std::string> problems;
  DialogController* dialogs = nullptr;
  CustomersController* flow = nullptr;
};

TEST_F(DinerScene, LoadsAndRunsItsMenuWithoutAWarning) {
  for (int i = 0; i < 120; ++i)
    world.Frame(1.0f / 60);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(DinerScene, EveryLineHasASpeakerAndAText) {
  // 0-48: the owner's call, the customers, the wrong orders, the notes, the knife, a later call.
  ASSERT_GE(dialogs->allDialogs.size(), 49u);
  for (size_t i = 0; i < dialogs->allDialogs.size(); ++i) {
    const auto& lines = dialogs->allDialogs[i].dialogsChildTexts;
    EXPECT_FALSE(lines.empty()) << "dialog " << i;
    for (const auto& line : lines) {
      EXPECT_FALSE(line.dialogText.empty()) << "dialog " << i;
      EXPECT_LT(line.characterID, static_cast<int>(dialogs->charactersInfo.size()))
          << "dialog " << i;
    }
  }
}

TEST_F(DinerScene, EachNightsCustomersHaveTheirOrderTheirThanksAndTheirPayment) {
  ASSERT_EQ(flow->days.size(), 3u);
  const std::set<std::string> answered = Answered();
  // Completion dialogs that lead on by the story's own reactions rather than payment.
  const std::set<int> special = {2, 8, 16, 20, 31};
  for (size_t day = 0; day < flow->days.size(); ++day) {
    EXPECT_FALSE(flow->days[day].customerTemplates.empty()) << "night " << day + 1;
    for (const Asset<Template>& customerTemplate : flow->days[day].customerTemplates) {
      ASSERT_TRUE(customerTemplate) << customerTemplate.name;
      const Customer* customer = customerTemplate->root->GetComponent<Customer>();
      ASSERT_NE(customer, nullptr) << customerTemplate.name;
      SCOPED_TRACE(customerTemplate.name + " on night " + std::to_string(day + 1));
      ASSERT_GT(customer->dayTextDialogID.size(), day);
      ASSERT_GT(customer->dayOrders.size(), day);
      const int order = customer->dayTextDialogID[day];
      EXPECT_NE(dialogs->GetDialog(order), nullptr);
      EXPECT_NE(dialogs->GetDialog(order + 1), nullptr);
      EXPECT_FALSE(customer->dayOrders[day].orderItems.empty());
      // The stranger alone does not pay; it is gone instead ("StrangerGone").
      const int thanks = order + 1;
      if (thanks != 20) {
        EXPECT_TRUE(answered.contains("dialog" + std::to_string(thanks) + "step0"))
            << "no payment on the thanks";
      }
      if (special.contains(thanks) && thanks != 20) {
        EXPECT_TRUE(answered.contains("dialog" + std::to_string(order + 1)))
            << "nothing follows the special thanks " << order + 1;
      }
    }
  }
}

TEST_F(DinerScene, EveryBeatOfTheStoryIsAnswered) {
  const std::set<std::string> answered = Answered();
  for (const char* beat :
       {"PhoneCallStart", "PhoneCallReceived", "PhoneAnswer", "dialog0", "Clock", "ClockClicked",
        "TurnOnLights", "TurnOnLights1", "ShadowSeen", "StrangerGone", "EndGameCutscene",
        "GiftBomb", "ServiceBellSound", "TurnOffMusic", "UiButtonPress"})
    EXPECT_TRUE(answered.contains(beat)) << beat;
  // The owner's call turns the view to each place with the line that names it (lines 1 to 6).
  for (int step = 1; step <= 6; ++step)
    EXPECT_TRUE(answered.contains("dialog0step" + std::to_string(step))) << step;
}

// The nights between them meet every rule of the judge at least once (whether each order can be
// made is the content check's, tests/content/content_check_test.cpp).
TEST_F(DinerScene, TheNightsMeetEveryRuleOfTheJudge) {
  using Item = Customer::OrdedItem;
  auto toppings = [](const Item& i) {
    return std::vector<bool>{i.wantLettuce, i.wantCheddar, i.wantKetchup, i.wantMustard};
  };
  std::set<int> ids;
  std::set<std::pair<size_t, bool>> toppingWanted;  // {topping, wanted} on a bun
  bool twoIdentical = false, oneIdTwoWays = false;
  for (size_t day = 0; day < flow->days.size(); ++day)
    for (const Asset<Template>& customer : flow->days[day].customerTemplates) {
      const Customer* c = customer ? customer->root->GetComponent<Customer>() : nullptr;
      if (!c || day >= c->dayOrders.size()) continue;
      const std::vector<Item>& items = c->dayOrders[day].orderItems;
      for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        ids.insert(item.objectID);
        for (size_t k = 0; k < i; ++k)
          if (items[k].objectID == item.objectID)
            (toppings(items[k]) == toppings(item) ? twoIdentical : oneIdTwoWays) = true;
        if (item.objectID == item_id::kBurgerBun || item.objectID == item_id::kHotdogBun)
          for (size_t t = 0; t < 4; ++t)
            toppingWanted.insert({t, toppings(item)[t]});
      }
    }
  for (const int id :
       {item_id::kBurgerBun, item_id::kHotdogBun, item_id::kAssembledHotdog, item_id::kCoffee})
    EXPECT_TRUE(ids.contains(id)) << "no order for id " << id;
  EXPECT_EQ(toppingWanted.size(), 8u) << "a topping is never wanted, or never unwanted";
  EXPECT_TRUE(twoIdentical) << "no order has two identical items";
  EXPECT_TRUE(oneIdTwoWays) << "no order has two entries of one id with other toppings";
}

// A dialog number that names nothing plays nothing and raises nothing: the beat is lost.
TEST_F(DinerScene, EveryDialogNumberTheSceneNamesHasItsDialog) {
  auto lines = [this](int index) {
    const DialogController::DialogObject* dialog = dialogs->GetDialog(index);
    return dialog ? static_cast<int>(dialog->dialogsChildTexts.size()) : 0;
  };
  // Reactions answering a dialog's end or one of its lines.
  for (const std::string& id : Answered()) {
    int index = -1, step = -1;
    if (std::sscanf(id.c_str(), "dialog%dstep%d", &index, &step) < 1) continue;
    EXPECT_GT(lines(index), step) << id;
  }
  // Every customer template's order and thanks, on every night it has one for (-1: none).
  for (const CustomersController::Day& day : flow->days)
    for (const Asset<Template>& customer : day.customerTemplates) {
      const Customer* c = customer ? customer->root->GetComponent<Customer>() : nullptr;
      if (!c) continue;
      for (const int order : c->dayTextDialogID) {
        if (order < 0) continue;
        EXPECT_GT(lines(order), 0) << customer.name << ": order " << order;
        EXPECT_GT(lines(order + 1), 0) << customer.name << ": thanks " << order + 1;
      }
    }
  // Dialogs started or set by authored calls, the phone's and the notes'.
  for (const auto& root : world.Roots()) {
    for (const ReactionObject* reactions : root->GetComponentsInChildren<ReactionObject>(true)) {
      for (const ReactionObject::ReactionEvent& entry : reactions->allReactions) {
        for (const AuthoredCall& call : entry.reactionEvent.calls) {
          const int* index = std::get_if<int>(&call.argument);
          if (index && (call.operation == "StartDialog" || call.operation == "SetDialogID")) {
            EXPECT_GT(lines(*index), 0) << entry.reactionID << ": " << call.operation;
          }
        }
      }
    }
    for (const Phone* phone : root->GetComponentsInChildren<Phone>(true))
      EXPECT_GT(lines(phone->dialogID), 0) << phone->Owner().Path();
    for (const StickyNote* note : root->GetComponentsInChildren<StickyNote>(true))
      EXPECT_GT(lines(note->dialogID), 0) << note->Owner().Path();
  }
}

// The authored wiring the story leans on: the kitchen can be laid out afresh from its template,
// and the power cut arms the board that creaks in the dark corridor.
TEST_F(DinerScene, TheKitchenIsLaidOutAfreshAndThePowerCutArmsTheCorridor) {
  GameManager* game = GameManager::instance.Get();
  ASSERT_NE(game, nullptr);
  const size_t items = world.Find("/Items")->GetComponentsInChildren<GrabObject>(true).size();
  EXPECT_GE(items, 20u);
  game->SpawnNewGrabObjects();
  world.Frame(1.0f / 60);
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_NE(game->currentGrabObjects.Get(), nullptr);
  EXPECT_EQ(game->currentGrabObjects->GetComponentsInChildren<GrabObject>(true).size(), items);
  EXPECT_EQ(world.Find("/Items"), nullptr);

  EXPECT_FALSE(world.Find("/Scares/CorridorDark")->ActiveSelf());
  ReactionController::instance->InvokeReaction("dialog8");
  for (int i = 0; i < 120; ++i)
    world.Frame(1.0f / 60);
  EXPECT_TRUE(world.Find("/Scares/CorridorDark")->ActiveSelf());
}

TEST_F(DinerScene, EveryLineAndNameHasItsEnglish) {
  const Localization* texts = Localization::instance.Get();
  ASSERT_NE(texts, nullptr);
  for (size_t i = 0; i < dialogs->allDialogs.size(); ++i)
    for (const auto& line : dialogs->allDialogs[i].dialogsChildTexts) {
      const Localization::Entry* entry = texts->Find(line.dialogText);
      EXPECT_TRUE(entry && !entry->en.empty()) << "dialog " << i << ": " << line.dialogText;
    }
  for (const auto& root : world.Roots())
    for (const Interactable* thing : root->GetComponentsInChildren<Interactable>(true)) {
      const Localization::Entry* entry = texts->Find(thing->interactableName);
      EXPECT_TRUE(thing->interactableName.empty() || (entry && !entry->en.empty()))
          << thing->Owner().Path() << ": " << thing->interactableName;
    }
}

TEST_F(DinerScene, TheLanguageSwitchesMenusDialogsAndTheDayTitleAndIsStored) {
  for (int i = 0; i < 5; ++i)
    world.Frame(1.0f / 60);
  Localization* texts = Localization::instance.Get();
  ASSERT_NE(texts, nullptr);
  const Label* newGame = world.Find("/UI/MainMenu/Buttons/NewGame/Text")->GetComponent<Label>();
  const Label* value =
      world.Find("/UI/Settings/View/Rows/LanguageRow/Value")->GetComponent<Label>();
  EXPECT_FALSE(texts->English());
  EXPECT_EQ(newGame->text, "新游戏");
  EXPECT_EQ(value->text, "中文");
  EXPECT_EQ(Localization::Text(UIController::kNightTitle), "第{0}夜");

  texts->ToggleLanguage();
  EXPECT_EQ(newGame->text, "New Game");
  EXPECT_EQ(value->text, "English");
  EXPECT_EQ(Localization::Text(UIController::kNightTitle), "Night {0}");
  EXPECT_EQ(Localization::Text(dialogs->allDialogs[32].dialogsChildTexts[0].dialogText),
            "That's not what I ordered.");
  EXPECT_EQ(Localization::Text("not in the table"), "not in the table");
  EXPECT_EQ(world.GetService<Settings>()->GetInt(setting::kLanguage.key), 1);

  texts->ToggleLanguage();
  EXPECT_EQ(newGame->text, "新游戏");
  EXPECT_EQ(world.GetService<Settings>()->GetInt(setting::kLanguage.key), 0);
}

}  // namespace
}  // namespace diner
