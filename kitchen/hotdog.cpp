/*
 * Supplies the display names and the GameManager material members that Meat applies when a sausage
 * turns done or burned.
 */
#include "kitchen/hotdog.h"

#include "game/game_manager.h"
#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(Hotdog) {
  type.Base<Meat>();
}

const Meat::Looks& Hotdog::MeatLooks() const {
  static const Looks looks{"烤熟的热狗", "烤焦的热狗", &GameManager::cookedHotdogMat,
                           &GameManager::burnedHotdogMat};
  return looks;
}

}  // namespace diner
