/*
 * Walks the customers of each day using the counters kept in GameManager. NextCustomer moves
 * currentCustomer on and schedules SpawnCustomer by name; SpawnCustomer only reads the counters,
 * so running it again brings the same customer. Both look the day up in days, and a day outside
 * that list goes to MissingDay, which raises "EndGame". The live customer is held in
 * spawnedCustomer_, which DestroyCurrentCustomer clears before a replacement is made.
 */
#include "customers/customers_controller.h"

#include "customers/customer.h"
#include "game/game_manager.h"
#include "game/reaction_controller.h"
#include "platform/core/struct_codec.h"

namespace diner {

template <>
struct StructFields<CustomersController::Day> {
  static constexpr const char* kWhat = "a day {customerTemplates}";
  static inline const auto kMembers = std::make_tuple(
      StructMember("customerTemplates", &CustomersController::Day::customerTemplates));
};

DINER_REGISTER(CustomersController) {
  type.Base<Component>()
      .Field("startPos", &CustomersController::startPos)
      .Field("kioskPos", &CustomersController::kioskPos)
      .Field("endPos", &CustomersController::endPos)
      .Field("days", &CustomersController::days)
      .Required({"startPos", "kioskPos", "endPos", "days"})
      .State("spawnPending", &CustomersController::SpawnPending)
      .Operation("SpawnCustomer", &CustomersController::SpawnCustomer)
      .Operation("ForceSpawnNextCustomer", &CustomersController::ForceSpawnNextCustomer)
      .Operation("NextCustomer", &CustomersController::NextCustomer)
      .Operation("DestroyCurrentCustomer", &CustomersController::DestroyCurrentCustomer);
}

void CustomersController::MissingDay(int day, int customer, const char* what) {
  GetWorld().log.Error(Owner().Path() + ": day " + std::to_string(day) + ", customer " +
                           std::to_string(customer) + ": " + what + "; the game ends",
                       this);
  RaiseReaction("EndGame");
}

void CustomersController::SpawnCustomer() {
  const GameManager* game = GameManager::instance.Get();
  if (!game) {
    GetWorld().log.Error(Owner().Path() + ": SpawnCustomer without a GameManager", this);
    return;
  }
  // False keeps pending invokes alive. The old customer goes before the lookups below, so a failed
  // lookup leaves no current customer.
  DestroyCurrentCustomer(false);
  const int day = game->currentDay, place = game->currentCustomer;
  // Both ends are checked before the cast, since a negative day would become a huge size_t index.
  // With two days, 0 and 1 pass and 2 ends the game.
  if (day < 0 || day >= static_cast<int>(days.size()))
    return MissingDay(day, place, "no entry in days");
  const auto& templates = days[static_cast<size_t>(day)].customerTemplates;
  // Unlike a missing day, a place outside the list only logs and returns, without raising
  // "EndGame". With three templates, place 3 stops here.
  if (place < 0 || place >= static_cast<int>(templates.size())) {
    GetWorld().log.Error(Owner().Path() + ": day " + std::to_string(day) + " has " +
                             std::to_string(templates.size()) + " customers, none at place " +
                             std::to_string(place) + "; no customer comes",
                         this);
    return;
  }
  const Template* source = templates[static_cast<size_t>(place)].Get();
  if (!source || !source->root) return MissingDay(day, place, "the customer template is empty");
  const Vector3 entrance = startPos ? startPos->Position() : Owner().Position();
  GameObject* copy = GetWorld().Instantiate(*source, entrance, Quaternion::Identity());
  Customer* customer = copy ? copy->GetComponent<Customer>() : nullptr;
  // The component can only be asked once the copy exists, so a copy that fails is destroyed again.
  // After that only whether customer is null is tested, to pick the message.
  if (!customer || !customer->CoversDay(day)) {
    if (copy) GetWorld().Destroy(copy);
    return MissingDay(day, place,
                      customer ? "the customer's dayTextDialogID or dayOrders has no entry for it"
                               : "the template has no Customer");
  }
  spawnedCustomer_ = customer;
  customer->UpdateDestination(kioskPos.Get());
}

void CustomersController::ForceSpawnNextCustomer(float delay) {
  // One customer at a time: a newer schedule replaces the pending one.
  CancelInvoke();
  // The counters are read when the delay ends, not now, so a change to them in between decides who
  // comes.
  Invoke("SpawnCustomer", delay);
}

void CustomersController::NextCustomer() {
  GameManager* game = GameManager::instance.Get();
  if (!game) {
    GetWorld().log.Error(Owner().Path() + ": NextCustomer without a GameManager", this);
    return;
  }
  // Counted before the day is checked, so the counter moves even when the day is missing. With
  // three customers, going from 1 to 2 schedules a spawn and from 2 to 3 finishes the day.
  game->currentCustomer += 1;
  const int day = game->currentDay;
  if (day < 0 || day >= static_cast<int>(days.size()))
    return MissingDay(day, game->currentCustomer, "no entry in days");
  if (game->currentCustomer <
      static_cast<int>(days[static_cast<size_t>(day)].customerTemplates.size())) {
    // Two calls close together leave one scheduled spawn instead of two.
    CancelInvoke();
    Invoke("SpawnCustomer", GetWorld().random.Range(kMinPause, kMaxPause));
  } else if (day + 1 >= static_cast<int>(days.size())) {
    GetWorld().log.Info("<color=green>Game over!</color>", this);
    RaiseReaction("EndGame");
  } else {
    // Neither counter is reset here: currentCustomer stays at the list's size, where SpawnCustomer
    // finds no one.
    RaiseReaction("Clock");
  }
}

void CustomersController::DestroyCurrentCustomer(bool cancelInvokes) {
  if (cancelInvokes) CancelInvoke();
  if (Customer* customer = spawnedCustomer_.Get()) GetWorld().Destroy(&customer->Owner());
  // Cleared at once, so GetCurrentCustomer returns null from here on. With no current customer
  // nothing is destroyed, so repeated calls are allowed.
  spawnedCustomer_.Reset();
}

}  // namespace diner
