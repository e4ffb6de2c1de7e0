// Hotdog: the sausage (grab object id 2), "烤熟的热狗" when done, "烤焦的热狗" burned.
#pragma once

#include "kitchen/meat.h"

namespace diner {

class Hotdog : public Meat {
  DINER_COMPONENT(Hotdog)

 protected:
  const Looks& MeatLooks() const override;
};

}  // namespace diner
