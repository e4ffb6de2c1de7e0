// OrderSlip: the order of the customer at the counter, kept on a label in the overlay from the
// end of its order dialog until the last item is handed over, so the player need not remember
// the dialog: "订单：汉堡（芝士、番茄酱）". Empty while nothing is owed. Written in the
// player's language through the scene's text table.
#pragma once

#include <string>

#include "customers/customer.h"
#include "platform/core/component.h"

namespace diner {

class Label;

class OrderSlip : public Component {
  DINER_COMPONENT(OrderSlip)

 public:
  Ref<Label> slipText;  // the overlay label the order is written on

  void Update() override;

  // What the slip says for an order: its items, each with its toppings; empty for no items.
  static std::string Describe(const Customer::OrderMenu& order);
  const std::string& Shown() const { return shown_; }

 private:
  std::string shown_;
};

}  // namespace diner
