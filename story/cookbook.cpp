/*
 * Opens the recipe page and plays the book's sound, each skipped on its own when its object is
 * missing.
 */
#include "story/cookbook.h"

#include "audio/audio_object.h"
#include "platform/core/type_builder.h"
#include "ui/ui_controller.h"

namespace diner {

DINER_REGISTER(Cookbook) {
  type.Base<Interactable>().Field("bookAudioObject", &Cookbook::bookAudioObject);
}

void Cookbook::PressVirtual() {
  if (UIController* ui = UIController::instance.Get()) ui->OpenCookBook();
  if (AudioObject* sound = bookAudioObject.Get()) sound->PlayAudioOnThisObject();
}

}  // namespace diner
