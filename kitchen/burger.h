// Burger: the burger patty (grab object id 12), "烤熟的汉堡" when done, "烤焦的汉堡" burned.
#pragma once

#include "kitchen/meat.h"

namespace diner {

class Burger : public Meat {
  DINER_COMPONENT(Burger)

 protected:
  const Looks& MeatLooks() const override;
};

}  // namespace diner
