/*
 * Carries one customer from arrival to exit through a handful of flags. UpdateDestination starts a
 * walk, Update notices the arrival and starts TurnRoutine, which makes the customer pressable. A
 * press plays the day's order dialog; its end comes back through OnDialogDone and sets ordered_,
 * after which OnTriggerOrCollision passes items to CheckGivenItem. Once nothing is owed the next
 * dialog number is played, and its end normally sends the customer away. The managers are reached
 * through static instances that may be absent, so each is checked before use.
 */
#include "customers/customer.h"

#include <cmath>

#include "customers/customers_controller.h"
#include "game/dialog_ids.h"
#include "game/game_manager.h"
#include "game/item_kind_codec.h"
#include "game/reaction_controller.h"
#include "kitchen/bun.h"
#include "platform/anim/animator.h"
#include "platform/core/struct_codec.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/render/camera.h"
#include "player/player_controller.h"
#include "story/dialog_controller.h"
#include "story/reaction_object.h"

namespace diner {

template <>
struct StructFields<Customer::OrdedItem> {
  using S = Customer::OrdedItem;
  // This text repeats the member names by hand, so a member added to kMembers belongs here too.
  static constexpr const char* kWhat =
      "an item {objectID, wantLettuce, wantCheddar, wantKetchup, wantMustard}";
  static inline const auto kMembers = std::make_tuple(
      StructMember("objectID", &S::objectID, true), StructMember("wantLettuce", &S::wantLettuce),
      StructMember("wantCheddar", &S::wantCheddar), StructMember("wantKetchup", &S::wantKetchup),
      StructMember("wantMustard", &S::wantMustard));
};

template <>
struct StructFields<Customer::OrderMenu> {
  static constexpr const char* kWhat = "an order {orderItems}";
  static inline const auto kMembers =
      std::make_tuple(StructMember("orderItems", &Customer::OrderMenu::orderItems));
};

DINER_REGISTER(Customer) {
  type.Base<TriggerObject>()
      .Field("customerID", &Customer::customerID)
      .Field("characterAnimator", &Customer::characterAnimator)
      .Field("headRotate", &Customer::headRotate)
      .Field("dayTextDialogID", &Customer::dayTextDialogID)
      .Field("dayOrders", &Customer::dayOrders)
      .State("ordered", &Customer::DidOrder)
      .State("walking", &Customer::IsWalking)
      .State("lookAtPlayer", &Customer::LookAtPlayer)
      .State("lookWeight", &Customer::LookWeight)
      .State("turning", &Customer::IsTurning)
      .State("itemsOwed", &Customer::ItemsOwed)
      .Operation("KnifeDialog", &Customer::KnifeDialog)
      .Operation("PlayInteractAnim", &Customer::PlayInteractAnim)
      .Operation("DestroyCurrentCustomer", &Customer::DestroyCurrentCustomer)
      .Operation("GoAway", &Customer::GoAway)
      .Operation("UpdateDestination", &Customer::UpdateDestination);
}

DINER_REGISTER(AnimIKHelper) {
  type.Base<Component>().Field("customerObj", &AnimIKHelper::customerObj);
}

namespace {
// Completion dialogs after which the next customer is left to authored reactions.
bool LeavesQuietly(int dialog) {
  using namespace dialog_id;
  // OnDialogDone negates this result for GoAway: after these four dialogs the customer may still
  // walk off, but NextCustomer is not called.
  return dialog == kPhoneRingsAgain || dialog == kPowerCut || dialog == kShadowAtTheWindow ||
         dialog == kEnding;
}
}  // namespace

void AnimIKHelper::OnAnimatorLookAt(Animator& /*animator*/) {
  if (Customer* customer = customerObj.Get()) customer->ApplyLookAt(0);
}

void Customer::Awake() {
  agent_ = Owner().GetComponent<NavMeshAgent>();
  if (!agent_) {
    GetWorld().log.Error(Owner().Path() +
                             ": customer without a NavMeshAgent; it will be placed at each "
                             "destination instead of walking",
                         this);
  }
  Listen();
  // Stays false until TurnRoutine has finished the turn, so the customer cannot be pressed while
  // walking in.
  canInteract = false;
}

void Customer::SecondStart() {
  TriggerObject::SecondStart();
  // A customer authored into a scene may wake before the managers it listens to.
  Listen();
}

// Runs from both Awake and SecondStart. The two halves have separate flags because their managers
// may appear at different times, and a second subscription would handle each dialog notice twice.
void Customer::Listen() {
  DialogController* dialogs = DialogController::instance.Get();
  if (dialogs && !listening_) {
    dialogs->dialogDoneEvent.Subscribe(
        *this, [this](int index, int step, bool finished) { OnDialogDone(index, step, finished); });
    listening_ = true;
  }
  ReactionObject* reactions = Owner().GetComponent<ReactionObject>();
  if (reactions && !reactionsSetUp_ && ReactionController::instance) {
    reactions->SetupReactionObject();
    reactionsSetUp_ = true;
  }
}

int Customer::Today() const {
  const GameManager* game = GameManager::instance.Get();
  // Without a GameManager the customer behaves as on day 0.
  return game ? game->currentDay : 0;
}

bool Customer::HasDay(size_t authored, const char* list, const char* outcome) const {
  const int day = Today();
  // Days count from 0, so three authored entries cover days 0 to 2 and day 3 is logged as missing.
  if (day >= 0 && day < static_cast<int>(authored)) return true;
  GetWorld().log.Error(Owner().Path() + ": " + list + " has no entry for day " +
                           std::to_string(day) + " (" + std::to_string(authored) + " authored); " +
                           outcome,
                       this);
  return false;
}

int Customer::TodaysDialog() const {
  const int day = Today();
  if (!HasDay(dayTextDialogID.size(), "dayTextDialogID", "no dialog")) return -1;
  return dayTextDialogID[static_cast<size_t>(day)];
}

const Customer::OrderMenu* Customer::TodaysOrder() const {
  const int day = Today();
  // Unlike TodaysDialog this makes no log entry. ItemsOwed turns the null into -1, which keeps a
  // missing order apart from one with 0 items left.
  if (day < 0 || day >= static_cast<int>(dayOrders.size())) return nullptr;
  return &dayOrders[static_cast<size_t>(day)];
}

int Customer::ItemsOwed() const {
  const OrderMenu* order = TodaysOrder();
  return order ? static_cast<int>(order->orderItems.size()) : -1;
}

bool Customer::CoversDay(int day) const {
  return day >= 0 && day < static_cast<int>(dayTextDialogID.size()) &&
         day < static_cast<int>(dayOrders.size());
}

//---- Walking -------------------------------------------------------------------------------------

void Customer::SetWalk(bool walk) {
  walking_ = walk;
  if (Animator* animator = characterAnimator.Get()) animator->SetBool("walk", walk);
}

void Customer::UpdateDestination(GameObject* newDestination) {
  // Stored before any path is requested, because Update measures arrival against this object and
  // does not ask the agent.
  currentDestination_ = newDestination;
  SetWalk(true);
  if (!newDestination) return;
  if (NavMeshAgent* agent = agent_.Get()) {
    if (!agent->SetDestination(newDestination->Position()))
      GetWorld().log.Warning(Owner().Path() + ": no nav-mesh path to " + newDestination->Path(),
                             this);
  } else {
    // Already at the destination, the customer counts as arrived at the next Update and turns
    // there.
    Owner().SetPosition(newDestination->Position());
  }
}

void Customer::Update() {
  const GameObject* destination = currentDestination_.Get();
  if (!destination || !walking_) return;
  if (Distance(Owner().Position(), destination->Position()) >= kArriveDistance) return;
  // Clearing walking_ makes the arrival fire once per walk. The previous turn is stopped because
  // two routines would both write the body's angles.
  SetWalk(false);
  turnRoutine_.Stop();
  turnRoutine_ = StartRoutine(TurnRoutine(180));
}

// Two phases of kTurnTime each: the body turns, then the head's look weight fades in. Halfway
// through the first, at 0.3 s, the body is midway between its starting angles and the target.
Routine Customer::TurnRoutine(float newAngle) {
  GameObject& body = Owner();
  const Vector3 start = body.LocalEulerAngles();
  const Vector3 target(0, newAngle, 0);
  for (float elapsed = 0; elapsed <= kTurnTime; elapsed += GetWorld().time.deltaTime) {
    body.SetLocalEulerAngles(LerpAngles(start, target, elapsed / kTurnTime));
    co_await NextFrame();
  }
  // The loop's last step usually falls short of the full time, so the exact target is set here.
  body.SetLocalEulerAngles(target);
  // IsTurning reads this handle, so letting go of it here keeps the fade below from counting as
  // turning.
  turnRoutine_.Reset();
  lookAtPlayer_ = true;
  // The bell is for customers who have not ordered yet; a later turn stays silent.
  if (!ordered_) RaiseReaction("ServiceBellSound");
  canInteract = true;
  // No frame passes between setting lookAtPlayer_ and this line, so the head starts from 0 and not
  // from an older weight. At 0.15 s the weight is 0.25.
  lookWeight_ = 0;
  for (float elapsed = 0; elapsed <= kTurnTime; elapsed += GetWorld().time.deltaTime) {
    lookWeight_ = Clamp01(elapsed / kTurnTime);
    co_await NextFrame();
  }
  lookWeight_ = 1;
}

void Customer::GoAway(bool nextCustomer) {
  canInteract = false;
  CustomersController* flow = CustomersController::instance.Get();
  UpdateDestination(flow ? flow->endPos.Get() : nullptr);
  if (nextCustomer && flow) flow->NextCustomer();
  // From now on ApplyLookAt passes weight 0 whatever lookWeight_ holds, so the head lets go at
  // once instead of fading.
  lookAtPlayer_ = false;
}

void Customer::ApplyLookAt(int /*layerIndex*/) {
  Animator* animator = characterAnimator.Get();
  if (!animator) return;
  const PlayerController* player = PlayerController::instance.Get();
  const Camera* camera = player ? player->mainCamera.Get() : nullptr;
  if (lookAtPlayer_ && camera) {
    constexpr float kBelowEyes = 0.2f;  // metres: the face rather than the top of the head
    animator->SetLookAtPosition(camera->Owner().Position() - Vector3(0, kBelowEyes, 0));
    animator->SetLookAtWeight(lookWeight_);
  } else {
    animator->SetLookAtWeight(0);
  }
}

//---- Dialogs -------------------------------------------------------------------------------------

void Customer::StartAndFocus(int dialog, bool setSkipFirstTimeTrue) {
  DialogController* dialogs = DialogController::instance.Get();
  if (!dialogs) return;
  // Asked before the start, so the answer does not depend on what StartDialog does. An unknown
  // number is still handed to the controller, but the view does not turn for it.
  const bool known = dialogs->GetDialog(dialog) != nullptr;
  dialogs->StartDialog(dialog, false, setSkipFirstTimeTrue);
  PlayerController* player = PlayerController::instance.Get();
  if (known && player) player->FocusViewOn(headRotate.Get());
}

void Customer::PressVirtual() {
  const int dialog = TodaysDialog();
  // The order dialog is the one dialog started with setSkipFirstTimeTrue set. A day without an
  // entry yields -1 and starts nothing.
  if (dialog >= 0) StartAndFocus(dialog, true);
}

void Customer::KnifeDialog() {
  StartAndFocus(kKnifeDialog, false);
}

void Customer::OnDialogDone(int index, int step, bool finished) {
  if (!finished) {
    // Reaction names are built from the numbers: step 3 of dialog 12 raises "dialog12step3", and
    // its end raises "dialog12".
    RaiseReaction("dialog" + std::to_string(index) + "step" + std::to_string(step));
    return;
  }
  const std::string id = "dialog" + std::to_string(index);
  RaiseReaction(id);
  // Reactions are raised before this check, so they work even on a day without entries. CoversDay
  // is used because it does not log, and notices of other dialogs arrive here too.
  if (!CoversDay(Today())) return;
  const int orderDialog = dayTextDialogID[static_cast<size_t>(Today())];
  // The completion dialog is the order dialog's number plus one: with 10 authored for today, the
  // end of 10 sets ordered_ and the end of 11 comes here.
  if (index == orderDialog + 1) {
    // This customer does not leave: it can no longer be pressed, and its jump scare component, if
    // it has one, is switched on.
    if (index == dialog_id::kStrangerStays) {
      canInteract = false;
      if (Component* scare = Owner().GetComponent("JumpScareObject")) scare->SetEnabled(true);
    } else {
      GoAway(!LeavesQuietly(index));
    }
  } else if (index == orderDialog) {
    ordered_ = true;
  }
}

//---- Judging -------------------------------------------------------------------------------------

void Customer::OnTriggerOrCollision(GrabObject& tempGrabObj) {
  TriggerObject::OnTriggerOrCollision(tempGrabObj);
  // One contact step can report an item twice (trigger and collision); it is judged once.
  if (!ordered_ || tempGrabObj.Owner().IsDestroying()) return;
  if (!CheckGivenItem(tempGrabObj)) return;
  const int dialog = TodaysDialog();
  // Reached when nothing is owed any more. The end of this dialog is what OnDialogDone turns into
  // the departure.
  if (dialog >= 0) StartAndFocus(dialog + 1, false);
  canInteract = false;
}

// Returns the first fault found, so the order of the tests decides which one the player hears
// about: meat first, then cheddar and lettuce, then the sauces. A bun with good meat that lacks
// wanted cheddar and has unwanted mustard returns kCheddarMissing. Since 0 means a fit, no fault
// dialog may be numbered 0.
int Customer::BunFault(const Bun& bun, const OrdedItem& entry) {
  using Meat = Bun::MeatType;
  using namespace dialog_id;
  if (bun.meatType == Meat::None) return kNoMeat;
  if (bun.meatType == Meat::Burned) return kBurnedMeat;
  if (bun.meatType == Meat::Raw) return kRawMeat;
  if (entry.wantCheddar && !bun.hasCheddar) return kCheddarMissing;
  if (entry.wantLettuce && !bun.hasLettuce) return kLettuceMissing;
  if (!entry.wantCheddar && bun.hasCheddar) return kCheddarUnwanted;
  if (!entry.wantLettuce && bun.hasLettuce) return kLettuceUnwanted;
  if (entry.wantKetchup && !bun.hasKetchup) return kKetchupMissing;
  if (entry.wantMustard && !bun.hasMustard) return kMustardMissing;
  if (!entry.wantKetchup && bun.hasKetchup) return kKetchupUnwanted;
  if (!entry.wantMustard && bun.hasMustard) return kMustardUnwanted;
  return 0;
}

void Customer::WrongOrder(int dialog) {
  GetWorld().log.Info("Wrong order!", this);
  StartAndFocus(dialog, false);
}

bool Customer::CheckGivenItem(GrabObject& item) {
  const int id = item.grabObjectID;
  const bool isBun = id == item_id::kBurgerBun || id == item_id::kHotdogBun;
  const Bun* bun = isBun ? item.Owner().GetComponent<Bun>() : nullptr;
  // Comes before every return, so an item is used up whether it is accepted or refused.
  GetWorld().Destroy(&item.Owner());  // deferred to the end of the frame: the bun still reads
  if (!HasDay(dayOrders.size(), "dayOrders", "the item is refused")) return false;
  std::vector<OrdedItem>& owed = dayOrders[static_cast<size_t>(Today())].orderItems;
  // With nothing left to match, whatever is handed over completes the order.
  if (owed.empty()) {
    RaiseReaction("positiveFeedback");
    return true;
  }
  auto entry = owed.end();
  // Searches from the back, so the last entry of the kind is taken: from kinds 5, 7, 5 an item of
  // kind 5 strikes off the third. base() points one past the match, hence std::prev. A bun is
  // compared with that entry alone.
  for (auto it = owed.rbegin(); it != owed.rend(); ++it) {
    if (it->objectID == id) {
      entry = std::prev(it.base());
      break;
    }
  }
  if (entry == owed.end()) {
    // A knife gets its own dialog only if today's order does not list one.
    if (id == kKnifeID) {
      KnifeDialog();
    } else {
      WrongOrder(kWrongItemDialog);
    }
    return false;
  }
  // Items other than buns, and buns without a Bun component, match by kind alone.
  if (bun) {
    if (const int fault = BunFault(*bun, *entry)) {
      WrongOrder(fault);
      return false;
    }
  }
  // Removes the entry from dayOrders itself, which is what makes ItemsOwed go down.
  owed.erase(entry);
  RaiseReaction("positiveFeedback");
  return owed.empty();
}

//---- Payment and removal -------------------------------------------------------------------------

void Customer::PlayInteractAnim() {
  constexpr float kGiveBlend = 0.2f;  // of the current state's length
  if (Animator* animator = characterAnimator.Get()) animator->CrossFade("Give", kGiveBlend);
  if (GameManager* game = GameManager::instance.Get()) game->ShowCoins(kCoinDelay);
  // This class only ever sets the block; it does not lift it.
  if (DialogController* dialogs = DialogController::instance.Get()) dialogs->blockSkipDialog = true;
}

void Customer::DestroyCurrentCustomer() {
  CustomersController* flow = CustomersController::instance.Get();
  if (!flow) return;
  // The customer removed may be this one, so the next call goes through the local pointer and
  // touches no member.
  flow->DestroyCurrentCustomer(false);
  flow->NextCustomer();
}

}  // namespace diner
