// Customer: a character who walks from the entrance to the counter, turns to the player and
// waits. Pressed, it plays the day's order dialog; after that every item that reaches it is
// taken and judged against the day's order: a match is struck off, a wrong one is answered by
// a dialog that names the fault. When nothing is owed it plays its completion dialog and
// leaves. It also turns every dialog notice into reactions and looks at the player's head.
#pragma once

#include <string>
#include <vector>

#include "game/dialog_ids.h"
#include "game/item_kinds.h"
#include "interaction/trigger_object.h"
#include "platform/core/routine.h"

namespace diner {

class Animator;
class Bun;
class NavMeshAgent;

class Customer : public TriggerObject {
  DINER_COMPONENT(Customer)

 public:
  // One ordered item.
  struct OrdedItem {
    ItemKind objectID = 0;     // grabObjectID of the wanted item
    bool wantLettuce = false;  // the toppings wanted on a bun (read for buns only)
    bool wantCheddar = false;
    bool wantKetchup = false;
    bool wantMustard = false;
  };
  // One day's order; delivered items are removed, so it holds what is still owed.
  struct OrderMenu {
    std::vector<OrdedItem> orderItems;
  };

  // Dialogs the judge starts by number, and the item it answers with the knife dialog.
  static constexpr int kWrongItemDialog = dialog_id::kWrongItem;
  static constexpr int kKnifeDialog = dialog_id::kKnife;
  static constexpr int kKnifeID = item_id::kKnife;
  static constexpr float kArriveDistance = 0.2f;  // metres from the destination
  static constexpr float kTurnTime = 0.6f;        // seconds of the turn, and of the look fade-in
  static constexpr float kCoinDelay = 1.4f;       // seconds from the give gesture to the coins

  //---- Authored ----------------------------------------------------------------------------------
  int customerID = 0;                // speaker id of the lines the customer at the counter says
  Ref<Animator> characterAnimator;   // bool "walk", state "Give", head look-at
  Ref<GameObject> headRotate;        // where the view turns during this customer's dialogs
  std::vector<int> dayTextDialogID;  // by day: the order dialog; the next index completes it
  std::vector<OrderMenu> dayOrders;  // by day: what is ordered

  //---- Life cycle --------------------------------------------------------------------------------
  // Finds the agent, listens to dialogs, sets up its own reactions; not pressable yet.
  void Awake() override;
  // Listens now if the managers were not there at creation.
  void SecondStart() override;
  // Notices the arrival at the destination and turns.
  void Update() override;

  //---- Player and items --------------------------------------------------------------------------
  // Plays the day's order dialog (again, for as long as the customer can be pressed).
  void PressVirtual() override;
  // An item reached the customer: judged once the order dialog has ended.
  void OnTriggerOrCollision(GrabObject& tempGrabObj) override;

  //---- Walking -----------------------------------------------------------------------------------
  void UpdateDestination(GameObject* newDestination);
  // Leaves for the exit; with nextCustomer the flow counts this customer done.
  void GoAway(bool nextCustomer);

  //---- Actions (also for authored events) --------------------------------------------------------
  // Dialog 47, with the view on the head. The knife calls it too.
  void KnifeDialog();
  // The give gesture; the coins follow 1.4 s later and presses wait for them.
  void PlayInteractAnim();
  // Removes the current customer and counts it done.
  void DestroyCurrentCustomer();
  bool DidOrder() const { return ordered_; }

  // From the model's look-at pass (AnimIKHelper): the head follows the player's camera.
  void ApplyLookAt(int layerIndex);

  //---- Read-outs ---------------------------------------------------------------------------------
  bool IsWalking() const { return walking_; }
  bool LookAtPlayer() const { return lookAtPlayer_; }
  float LookWeight() const { return lookWeight_; }
  bool IsTurning() const { return turnRoutine_.IsRunning(); }
  GameObject* CurrentDestination() const { return currentDestination_.Get(); }
  NavMeshAgent* Agent() const { return agent_.Get(); }
  // What is still owed today; null when the day has no order entry.
  const OrderMenu* TodaysOrder() const;
  // The day's order dialog, or -1 (logged) when the day has no entry.
  int TodaysDialog() const;
  // Items still owed today; -1 when the day has no order entry.
  int ItemsOwed() const;
  // Both dayTextDialogID and dayOrders have an entry for `day`.
  bool CoversDay(int day) const;

 private:
  // Judges one item (consuming it); true when the order is complete afterwards.
  bool CheckGivenItem(GrabObject& item);
  // The wrong-order dialog for a bun against an entry, or 0 when it fits.
  static int BunFault(const Bun& bun, const OrdedItem& entry);
  void WrongOrder(int dialog);
  // Subscribes to the dialog notices and sets up its own reaction object, each once.
  void Listen();
  void OnDialogDone(int index, int step, bool finished);
  void StartAndFocus(int dialog, bool setSkipFirstTimeTrue);
  Routine TurnRoutine(float newAngle);
  void SetWalk(bool walk);
  int Today() const;
  // Today is inside a list of `authored` entries; otherwise one log line naming the list.
  bool HasDay(size_t authored, const char* list, const char* outcome) const;

  Ref<GameObject> currentDestination_;  // where the customer is walking to
  Ref<NavMeshAgent> agent_;             // on the customer's own object
  RoutineHandle turnRoutine_;
  bool listening_ = false;       // subscribed to the dialog notices
  bool reactionsSetUp_ = false;  // its own reaction object listens
  bool ordered_ = false;         // the order dialog ended: items are judged
  bool walking_ = false;         // the animator's "walk", kept here too for a customer without one
  bool lookAtPlayer_ = false;    // the head follows the player
  float lookWeight_ = 0.5f;      // weight of the head look-at
};

// AnimIKHelper: on the customer's animated model; hands the model's look-at pass to the
// customer.
class AnimIKHelper : public Component {
  DINER_COMPONENT(AnimIKHelper)

 public:
  Ref<Customer> customerObj;

  void OnAnimatorLookAt(Animator& animator) override;
};

}  // namespace diner
