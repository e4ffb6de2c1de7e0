/*
 * Rebuilds the current customer's order as text on each update and writes it to the label only
 * when it differs from what was last written. Update chooses the order, Describe joins its items,
 * and the helpers turn an item's id and topping flags into words. Each piece goes through
 * Localization on its own, so the finished text changes with the language and a switch shows on
 * the next update, just as a new customer does.
 */
#include "ui/order_slip.h"

#include <vector>

#include "customers/customers_controller.h"
#include "game/item_kinds.h"
#include "platform/core/type_builder.h"
#include "platform/ui/label.h"
#include "ui/localization.h"

namespace diner {

DINER_REGISTER(OrderSlip) {
  type.Base<Component>().Field("slipText", &OrderSlip::slipText).State("shown", &OrderSlip::shown_);
}

namespace {

// The slip's words: the keys of the scene's text table, so they read in either language.
const char* ItemName(int objectID) {
  switch (objectID) {
    case item_id::kBurgerBun:
      return "汉堡包";
    case item_id::kHotdogBun:
      return "热狗";
    case item_id::kAssembledHotdog:
      return "热狗台的原味热狗";
    case item_id::kCoffee:
      return "咖啡";
    // An id without a case still takes its place in the list, as a question mark.
    default:
      return "？";
  }
}

bool IsBun(int objectID) {
  return objectID == item_id::kBurgerBun || objectID == item_id::kHotdogBun;
}

std::string Toppings(const Customer::OrdedItem& item) {
  std::vector<const char*> wanted;
  if (item.wantCheddar) wanted.push_back("芝士");
  if (item.wantLettuce) wanted.push_back("生菜");
  if (item.wantKetchup) wanted.push_back("番茄酱");
  if (item.wantMustard) wanted.push_back("芥末酱");
  if (wanted.empty()) return Localization::Text("什么都不加");
  std::string text;
  for (const char* topping : wanted) {
    // Text is still empty at the first topping, so the separator only falls between two of them.
    if (!text.empty()) text += Localization::Text("、");
    text += Localization::Text(topping);
  }
  return text;
}

}  // namespace

std::string OrderSlip::Describe(const Customer::OrderMenu& order) {
  std::string text;
  for (const Customer::OrdedItem& item : order.orderItems) {
    // The heading goes before the first item, the separator before later ones: a coffee, then a
    // hotdog bun with mustard, reads "订单：咖啡；热狗（芥末酱）" in Chinese.
    text += text.empty() ? Localization::Text("订单：") : Localization::Text("；");
    text += Localization::Text(ItemName(item.objectID));
    if (IsBun(item.objectID))
      text += Localization::Text("（") + Toppings(item) + Localization::Text("）");
  }
  return text;
}

void OrderSlip::Update() {
  // Stays empty when there is no controller, customer or owed order, so the old order is cleared
  // from the label by the same path that writes a new one.
  std::string text;
  const CustomersController* flow = CustomersController::instance.Get();
  const Customer* customer = flow ? flow->GetCurrentCustomer() : nullptr;
  // Owed only while the customer still takes items: after its thanks the order is done.
  if (customer && customer->DidOrder() && customer->canInteract)
    if (const Customer::OrderMenu* order = customer->TodaysOrder()) text = Describe(*order);
  if (text == shown_) return;
  shown_ = text;
  if (Label* label = slipText.Get()) label->SetText(shown_);
}

}  // namespace diner
