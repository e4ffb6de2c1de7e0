// Each night's orders against what the diner offers: the items on its shelves and in its
// package boxes, and the stations that turn them into what a customer takes.
#include <set>

#include "app/content_check/content_check.h"
#include "customers/customer.h"
#include "customers/customers_controller.h"
#include "game/game_manager.h"
#include "game/item_kinds.h"
#include "interaction/grab_object.h"
#include "kitchen/coffee_station.h"
#include "kitchen/crafting_station.h"
#include "kitchen/grill.h"
#include "kitchen/making_station.h"
#include "kitchen/package_box.h"
#include "platform/core/world.h"

namespace diner {
namespace {

// What the diner has, pooled over every tree collected. Items are a set of ids, so only presence
// counts: a single patty anywhere covers every burger on every night.
struct Offer {
  std::set<int> items;
  bool grill = false, board = false, tray = false, coffee = false;

  // Called once per tree and only ever adds. The flags are or-ed with their old value, so a later
  // tree without a grill doesn't clear one found earlier.
  void Collect(const GameObject& tree) {
    for (const GrabObject* item : tree.GetComponentsInChildren<GrabObject>(true))
      items.insert(item->grabObjectID);
    grill = grill || tree.GetComponentInChildren<Grill>(true);
    board = board || tree.GetComponentInChildren<CraftingStation>(true);
    tray = tray || tree.GetComponentInChildren<MakingStation>(true);
    coffee = coffee || tree.GetComponentInChildren<CoffeeStation>(true);
  }
};

const char* ItemName(int id) {
  switch (id) {
    case item_id::kBurgerBun:
      return "burger bun";
    case item_id::kHotdogBun:
      return "hot-dog bun";
    case item_id::kSausage:
      return "sausage";
    case item_id::kEmptyCup:
      return "cup";
    case item_id::kLid:
      return "lid";
    case item_id::kCapsule:
      return "coffee capsule";
    case item_id::kMustardBottle:
      return "mustard";
    case item_id::kKetchupBottle:
      return "ketchup";
    case item_id::kPatty:
      return "patty";
    case item_id::kCheddar:
      return "cheddar";
    case item_id::kLettuce:
      return "lettuce";
    // An id with no name here still gets a readable message, "a item".
    default:
      return "item";
  }
}

// What keeps `item` from being made, or "".
std::string Missing(const Offer& offer, const Customer::OrdedItem& item) {
  std::vector<int> parts;
  std::string missing;
  auto need = [&missing](bool ok, const std::string& what) {
    if (!ok) missing += (missing.empty() ? "" : ", ") + what;
  };
  // Used by the dishes that take no toppings, the tray's hot dog and the coffee, where one wanted
  // topping is enough to make the order impossible.
  const bool toppings =
      item.wantCheddar || item.wantLettuce || item.wantKetchup || item.wantMustard;
  switch (item.objectID) {
    case item_id::kBurgerBun:
    case item_id::kHotdogBun: {
      const bool burger = item.objectID == item_id::kBurgerBun;
      // Every bun order needs its filling: a patty for the burger, a sausage for the hot dog.
      // Sauces are looked for as bottles, since those are the items on offer.
      parts = {item.objectID, burger ? item_id::kPatty : item_id::kSausage};
      if (item.wantCheddar) parts.push_back(item_id::kCheddar);
      if (item.wantLettuce) parts.push_back(item_id::kLettuce);
      if (item.wantKetchup) parts.push_back(item_id::kKetchupBottle);
      if (item.wantMustard) parts.push_back(item_id::kMustardBottle);
      need(offer.grill, "a grill");
      need(offer.board, "a crafting board");
      // Fails only for a hot dog with cheddar, even when the diner has cheddar, because no station
      // there would put it on.
      need(burger || !item.wantCheddar, "cheddar on a hot-dog bun (the board lays it on burgers)");
      break;
    }
    case item_id::kAssembledHotdog:
      parts = {item_id::kBurgerBun, item_id::kHotdogBun, item_id::kSausage};
      need(offer.tray, "a hot-dog tray");
      need(!toppings, "toppings on the tray's hot dog");
      break;
    case item_id::kCoffee:
      parts = {item_id::kEmptyCup, item_id::kCapsule, item_id::kLid};
      need(offer.coffee, "a coffee machine");
      need(!toppings, "toppings on a coffee");
      break;
    default:
      // Leaves before the parts are looked at, as an unknown id has no recipe to compare.
      return "nothing the kitchen serves has id " + std::to_string(item.objectID);
  }
  for (const int part : parts)
    need(offer.items.contains(part), std::string("a ") + ItemName(part));
  return missing;
}

}  // namespace

// Gathers the offer from the whole diner first, then holds each customer's order for each night
// against it. The offer is the same for all nights. Customer templates are not collected, so an
// item found only on a customer doesn't count as stock.
void FindUnmakeableOrders(const CheckScene& scene, std::vector<Finding>& out) {
  const CustomersController* flow = CustomersController::instance.Get();
  if (!flow) return;
  Offer offer;
  for (const auto& root : scene.world.Roots())
    offer.Collect(*root);
  // Package boxes hand out the game's item templates.
  if (const GameManager* game = GameManager::instance.Get())
    for (const auto& root : scene.world.Roots())
      for (const PackageBox* box : root->GetComponentsInChildren<PackageBox>(true)) {
        // The package id is an index into the game's item templates. The sign is tested on the
        // original number because id is unsigned; an id out of range or an empty slot adds nothing
        // to the offer, and orders needing that item then show it as lacking.
        const size_t id = static_cast<size_t>(box->packageID);
        if (box->packageID >= 0 && id < game->allObjects.size() && game->allObjects[id])
          offer.Collect(*game->allObjects[id]->root);
      }
  for (size_t day = 0; day < flow->days.size(); ++day)
    for (const Asset<Template>& source : flow->days[day].customerTemplates) {
      const Customer* customer = source ? source->root->GetComponent<Customer>() : nullptr;
      if (!customer) continue;
      const std::string night = "night " + std::to_string(day + 1);
      // The size test comes first and guards the index: with two entries in dayOrders, a customer
      // on night 3 has day 2 and is reported as having no order. An entry with no items is treated
      // the same.
      if (day >= customer->dayOrders.size() || customer->dayOrders[day].orderItems.empty()) {
        CheckScene::AddForTemplate(out, "order-unmakeable", source, "dayOrders",
                                   "comes on " + night + " with no order");
        continue;
      }
      const auto& items = customer->dayOrders[day].orderItems;
      // One finding per item, listing all it lacks. Items count from zero in the message while
      // nights count from one, so the first item of the first night reads "night 1, item 0".
      for (size_t i = 0; i < items.size(); ++i)
        if (std::string missing = Missing(offer, items[i]); !missing.empty())
          CheckScene::AddForTemplate(
              out, "order-unmakeable", source, "dayOrders",
              night + ", item " + std::to_string(i) + ": the diner lacks " + missing);
    }
}

}  // namespace diner
