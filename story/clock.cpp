/*
 * Advances the day held by the GameManager, stores it, and then tells the reactions and the UI.
 * Without a GameManager a press logs a warning and changes nothing.
 */
#include "story/clock.h"

#include "game/game_manager.h"
#include "game/reaction_controller.h"
#include "platform/anim/animator.h"
#include "platform/core/type_builder.h"
#include "platform/data/settings.h"
#include "ui/ui_controller.h"

namespace diner {

DINER_REGISTER(Clock) {
  type.Base<Interactable>()
      .Field("alarmAnim", &Clock::alarmAnim)
      .Operation("PlayClockAnim", &Clock::PlayClockAnim);
}

void Clock::PressVirtual() {
  GameManager* game = GameManager::instance.Get();
  if (!game) {
    GetWorld().log.Warning(Owner().Path() + ": no GameManager to end the day in", this);
    return;
  }
  game->currentDay += 1;
  game->currentCustomer = 0;
  // Without a Settings service the day still advances in memory, but is not stored.
  if (Settings* settings = GetWorld().GetService<Settings>())
    settings->SetInt(UIController::kDayKey, game->currentDay);
  // Cleared before the reaction is raised, so whatever answers "ClockClicked" finds the clock
  // already unusable.
  canInteract = false;
  RaiseReaction("ClockClicked");
  if (UIController* ui = UIController::instance.Get()) ui->NextDayScreen(false);
}

void Clock::PlayClockAnim() {
  Animator* animator = alarmAnim.Get();
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play("AlarmAnim");
}

}  // namespace diner
