/*
 * Registers the shared game state and carries out its two scene actions, showing the payment and
 * replacing the loose items. The payment skips a dialog controller or coins that are absent. The
 * replacement takes its position and parent from the ReactionController's holder, and changes
 * nothing unless holder and template are both present.
 */
#include "game/game_manager.h"

#include "game/reaction_controller.h"
#include "platform/core/type_builder.h"
#include "platform/render/material.h"
#include "story/dialog_controller.h"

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
      .Field("grabObjectsTemplate", &GameManager::grabObjectsTemplate)
      .Required({"startingPos", "grabObjectsTemplate"})
      .Operation("ShowCoins", &GameManager::ShowCoins)
      .Operation("ShowCoinInvoke", &GameManager::ShowCoinInvoke)
      .Operation("SpawnNewGrabObjects", &GameManager::SpawnNewGrabObjects);
}

void GameManager::ShowCoins(float delay) {
  if (delay > 0) {
    // The method is named by a string, so a rename must be carried over here by hand. An earlier
    // pending call is not cancelled.
    Invoke("ShowCoinInvoke", delay);
  } else {
    ShowCoinInvoke();
  }
}

void GameManager::ShowCoinInvoke() {
  // The two steps are independent: dialog presses are freed even when there are no coins to show.
  if (DialogController* dialogs = DialogController::instance.Get())
    dialogs->blockSkipDialog = false;
  if (GameObject* pile = coins.Get()) pile->SetActive(true);
}

void GameManager::SpawnNewGrabObjects() {
  const ReactionController* reactions = ReactionController::instance.Get();
  GameObject* holder = reactions ? reactions->reactionObjectHolder.Get() : nullptr;
  const Template* source = grabObjectsTemplate.Get();
  if (!holder || !source || !source->root) {
    GetWorld().log.Warning(Owner().Path() +
                               ": SpawnNewGrabObjects needs a grabObjectsTemplate and a "
                               "reaction holder; nothing replaced",
                           this);
    return;
  }
  // Destroyed only after the checks above, so a failed call keeps the old items. The new copy is
  // stored so that the next call replaces it in turn.
  if (GameObject* old = currentGrabObjects.Get()) GetWorld().Destroy(old);
  currentGrabObjects =
      GetWorld().Instantiate(*source, holder->Position(), Quaternion::Identity(), holder);
}

}  // namespace diner
