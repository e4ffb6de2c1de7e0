// A headless world for the dialog, reaction and customer tests: the engine, a floor, a player,
// the managers (game state, audio with a letter-tick template, dialogs with their label, the
// reaction bus, the customer flow, the overlay), recorders for raised reactions and dialog
// events, and builders for dialogs, customers and items made in code.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "audio/audio_controller.h"
#include "audio/audio_object.h"
#include "customers/customer.h"
#include "customers/customers_controller.h"
#include "game/game_manager.h"
#include "game/reaction_controller.h"
#include "kitchen/bun.h"
#include "platform/ui/label.h"
#include "story/dialog_controller.h"
#include "story/reaction_object.h"
#include "tests/player/player_rig.h"
#include "ui/ui_controller.h"

namespace diner::test {

using DialogEvent = std::tuple<int, int, bool>;

class ServiceWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallEngine(world, TestOptions());
    PlayerController::blockGlobal = false;
    MakeBox(world, "Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    rig = MakePlayer(world);

    GameObject* managers = world.CreateObject("Managers");
    game = managers->AddComponent<GameManager>();
    audio = managers->AddComponent<AudioController>();
    audio->dialogLetterTick = MakeTickTemplate();
    reactionHolder = world.CreateObject("Reactions");
    reactions = managers->AddComponent<ReactionController>();
    reactions->reactionObjectHolder = reactionHolder;
    flow = managers->AddComponent<CustomersController>();
    flow->startPos = MakePoint("Entrance", Vector3(-3, 0, 4));
    flow->kioskPos = MakePoint("Counter", Vector3(0, 0, 2));
    flow->endPos = MakePoint("Exit", Vector3(3, 0, 4));

    GameObject* ui = world.CreateObject("UI");
    overlay = ui->AddComponent<UIController>();
    overlay->crosshair = world.CreateObject("Crosshair", ui);
    GameObject* text = world.CreateObject("DialogText", ui);
    label = text->AddComponent<Label>();
    text->SetActive(false);
    dialogs = managers->AddComponent<DialogController>();
    dialogs->dialogTextNormal = label;
    dialogs->charactersInfo = {{"narrator", Color(1, 1, 1, 1)}, {"customer", Color(1, 0.5f, 0, 1)}};

    reactions->reactionEvent.Subscribe(*reactions,
                                       [this](const std::string& id) { raised.push_back(id); });
    dialogs->dialogDoneEvent.Subscribe(*dialogs, [this](int dialog, int line, bool done) {
      events.emplace_back(dialog, line, done);
    });
    Frames(1);
  }
  void TearDown() override { PlayerController::blockGlobal = true; }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i)
      world.Frame(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  // The primary button goes down for one frame.
  void Click() {
    world.input.SetButtonState(0, true);
    Frames(1);
    world.input.SetButtonState(0, false);
  }

  GameObject* MakePoint(const std::string& name, Vector3 position) {
    GameObject* point = world.CreateObject(name);
    point->SetPosition(position);
    return point;
  }

  // An AudioObject template standing for the letter tick.
  Asset<Template> MakeTickTemplate() {
    auto tick = std::make_shared<Template>();
    tick->root = world.CreateDetached("Tick");
    tick->root->AddComponent<AudioSource>();
    tick->root->AddComponent<AudioObject>();
    return {"Tick", tick};
  }
  int TickCount() const { return static_cast<int>(world.FindAll<AudioObject>().size()); }

  static DialogController::DialogTextObject L(std::string text, bool main = true, int speaker = 0) {
    return {main, std::move(text), speaker};
  }
  // Appends a dialog of lines made by L. Returns its index.
  int AddDialog(std::vector<DialogController::DialogTextObject> lines, bool playOnRandom = false) {
    DialogController::DialogObject dialog;
    dialog.playOnRandom = playOnRandom;
    dialog.dialogsChildTexts = std::move(lines);
    dialogs->allDialogs.push_back(std::move(dialog));
    return static_cast<int>(dialogs->allDialogs.size()) - 1;
  }
  // Dialogs up to `count` (indices 0..count-1), one line each, spoken by the narrator.
  void FillDialogs(int count) {
    while (static_cast<int>(dialogs->allDialogs.size()) < count)
      AddDialog({L("line " + std::to_string(dialogs->allDialogs.size()))});
  }

  // A customer built in code at `position`, without a nav agent (it is placed at each
  // destination), whose order dialog on day 0 is `orderDialog` and whose order is `order`.
  Customer* MakeCustomer(const std::string& name, Vector3 position, int orderDialog,
                         std::vector<Customer::OrdedItem> order) {
    GameObject* object = world.CreateObject(name);
    object->SetActive(false);
    object->SetPosition(position);
    GameObject* head = world.CreateObject("Head", object);
    head->SetLocalPosition(Vector3(0, 1.6f, 0));
    auto* customer = object->AddComponent<Customer>();
    customer->isClickable = true;
    customer->customerID = 1;
    customer->headRotate = head;
    customer->dayTextDialogID = {orderDialog, orderDialog, orderDialog};
    customer->dayOrders = {{order}, {order}, {order}};
    object->SetActive(true);
    return customer;
  }

  // A customer template (outside the world) for the flow: day lists cover days 0 to 2.
  Asset<Template> MakeCustomerTemplate(const std::string& name, int orderDialog = 10,
                                       int days = 3) {
    auto t = std::make_shared<Template>();
    t->root = world.CreateDetached(name);
    auto* customer = t->root->AddComponent<Customer>();
    customer->isClickable = true;
    customer->dayTextDialogID.assign(static_cast<size_t>(days), orderDialog);
    customer->dayOrders.assign(static_cast<size_t>(days), Customer::OrderMenu{});
    return {name, t};
  }

  // A loose item: a bun (ids 0, 1) carrying the given record, or a plain grab object.
  GrabObject* MakeItem(int id, Bun::MeatType meat = Bun::MeatType::Done, bool cheddar = false,
                       bool lettuce = false, bool ketchup = false, bool mustard = false) {
    GameObject* object = world.CreateObject("Item" + std::to_string(itemCount_++));
    if (id == 0 || id == 1) {
      auto* bun = object->AddComponent<Bun>();
      bun->meatType = meat;
      bun->hasCheddar = cheddar;
      bun->hasLettuce = lettuce;
      bun->hasKetchup = ketchup;
      bun->hasMustard = mustard;
      bun->grabObjectID = id;
      return bun;
    }
    auto* item = object->AddComponent<GrabObject>();
    item->grabObjectID = id;
    return item;
  }

  int Raised(const std::string& id) const {
    return static_cast<int>(std::count(raised.begin(), raised.end(), id));
  }
  // Log lines from here on are the ones Logged and LinesLogged look at.
  void MarkLog() { logMark_ = world.log.History().size(); }
  bool Logged(const std::string& text) const {
    const auto& history = world.log.History();
    for (size_t i = logMark_; i < history.size(); ++i)
      if (history[i].message.find(text) != std::string::npos) return true;
    return false;
  }
  size_t LinesLogged() const { return world.log.History().size() - logMark_; }

  World world;
  PlayerRig rig;
  GameManager* game = nullptr;
  AudioController* audio = nullptr;
  ReactionController* reactions = nullptr;
  GameObject* reactionHolder = nullptr;
  CustomersController* flow = nullptr;
  UIController* overlay = nullptr;
  Label* label = nullptr;
  DialogController* dialogs = nullptr;
  std::vector<std::string> raised;
  std::vector<DialogEvent> events;

 private:
  int itemCount_ = 0;
  size_t logMark_ = 0;
};

}  // namespace diner::test
