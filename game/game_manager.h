// The shared game-state record: the day and customer counters, the meat looks, the
// container of loose items, the player's standing points and the item templates.
// One per scene; everything else reaches it through `GameManager::instance`.
#pragma once

#include <vector>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/layer_mask.h"
#include "platform/core/published_component.h"
#include "platform/core/world.h"

namespace diner {

class Material;

class GameManager : public PublishedComponent<GameManager> {
  DINER_COMPONENT(GameManager)

 public:
  //---- Counters ----------------------------------------------------------------------------------
  int currentDay = 0;       // index of the current day, from 0
  int currentCustomer = 0;  // index of the current customer within the day's list

  //---- Authored references -----------------------------------------------------------------------
  LayerMask playerMask;                     // layer mask of the player's layers
  std::vector<Asset<Template>> allObjects;  // items handed out by package boxes, by packageID
  Ref<GameObject> coins;                    // the payment on the counter (inactive at first)
  Asset<Material> cookedHotdogMat;          // look of a cooked sausage
  Asset<Material> burnedHotdogMat;          // look of a burned sausage
  Asset<Material> cookedBurgerMat;          // look of a cooked patty
  Asset<Material> burnedBurgerMat;          // look of a burned patty
  Ref<GameObject> startingPos;              // where the player stands for play
  Ref<GameObject> mainMenuPos;              // where the player stands behind the main menu
  Ref<GameObject> currentGrabObjects;       // container of every loose grab object
  Asset<Template> grabObjectsTemplate;      // the complete starting set of grab objects

  //---- Payment and items -------------------------------------------------------------------------
  // Shows the payment after `delay` scaled seconds (at once when delay <= 0).
  void ShowCoins(float delay);
  // Replaces the loose items by a fresh copy of grabObjectsTemplate under the reaction holder.
  void SpawnNewGrabObjects();

 private:
  // The scheduled half of ShowCoins: frees dialog presses and puts the coins out.
  void ShowCoinInvoke();
};

}  // namespace diner
