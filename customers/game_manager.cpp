/*
 * Registers the GameManager fields under the names content uses, with none of them required and no
 * operations, so the type is exposed here as plain data. The strings are independent of the C++
 * member names: renaming a member alone leaves authored content readable, changing a string does
 * not.
 */
#include "customers/game_manager.h"

#include "platform/core/type_builder.h"
#include "platform/render/material.h"

namespace diner {

DINER_REGISTER(GameManager) {
  type.Base<Component>()
      .Field("currentDay", &GameManager::currentDay)
      .Field("currentCustomer", &GameManager::currentCustomer)
      .Field("playerMask", &GameManager::playerMask)
      .Field("allObjects", &GameManager::allObjects)
      .Field("coins", &GameManager::coins)
      .Field("cookedHotdogMat", &GameManager::cookedHotdogMat)
      .Field("burnedHotdogMat", &GameManager::burnedHotdogMat)
      .Field("cookedBurgerMat", &GameManager::cookedBurgerMat)
      .Field("burnedBurgerMat", &GameManager::burnedBurgerMat)
      .Field("startingPos", &GameManager::startingPos)
      .Field("mainMenuPos", &GameManager::mainMenuPos)
      .Field("currentGrabObjects", &GameManager::currentGrabObjects)
      .Field("grabObjectsTemplate", &GameManager::grabObjectsTemplate);
}

}  // namespace diner
