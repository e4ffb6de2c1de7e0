// CustomersController: the day's procession. Creates each customer from its template at the
// entrance and sends it to the counter; when a customer is done it schedules the next one
// after a random pause, or ends the day ("Clock") or, on the last of its days, the game
// ("EndGame"). One per scene.
#pragma once

#include <vector>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/published_component.h"
#include "platform/core/world.h"

namespace diner {

class Customer;

class CustomersController : public PublishedComponent<CustomersController> {
  DINER_COMPONENT(CustomersController)

 public:
  // One day: its customers in the order they come.
  struct Day {
    std::vector<Asset<Template>> customerTemplates;
  };

  static constexpr float kMinPause = 8;  // seconds between one customer and the next
  static constexpr float kMaxPause = 15;

  //---- Authored ----------------------------------------------------------------------------------
  Ref<GameObject> startPos;  // the entrance, where customers are created
  Ref<GameObject> kioskPos;  // the counter, where they walk to
  Ref<GameObject> endPos;    // the exit, where leaving customers walk to
  std::vector<Day> days;     // by day; the last one ends the game, not the day

  // Replaces the current customer by the one at (currentDay, currentCustomer) and sends it to
  // the counter. A missing day or place logs one line and ends the game ("EndGame").
  void SpawnCustomer();
  // Schedules SpawnCustomer after `delay` seconds without moving on in the day.
  void ForceSpawnNextCustomer(float delay);
  // Counts the current customer done: the next after 8..15 s, or "Clock" / "EndGame".
  void NextCustomer();
  // Removes the current customer; with cancelInvokes also every pending SpawnCustomer.
  void DestroyCurrentCustomer(bool cancelInvokes);
  // The customer created last, or null.
  Customer* GetCurrentCustomer() const { return spawnedCustomer_.Get(); }
  // A SpawnCustomer is scheduled.
  bool SpawnPending() const { return IsInvoking(); }

 private:
  // Ends the game for a day the authored lists do not cover.
  void MissingDay(int day, int customer, const char* what);

  Ref<Customer> spawnedCustomer_;  // the customer created last
};

}  // namespace diner
