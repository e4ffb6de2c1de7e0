/*
 * Supplies the patty's names and materials to Meat; the table is static, so one copy serves every
 * burger.
 */
#include "kitchen/burger.h"

#include "game/game_manager.h"
#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(Burger) {
  type.Base<Meat>();
}

const Meat::Looks& Burger::MeatLooks() const {
  static const Looks looks{"烤熟的汉堡", "烤焦的汉堡", &GameManager::cookedBurgerMat,
                           &GameManager::burnedBurgerMat};
  return looks;
}

}  // namespace diner
