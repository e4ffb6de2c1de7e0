/*
 * Turns pointer events on a button into named reactions; skipHover silences only the hover one, so
 * a press is still raised.
 */
#include "ui/button_helper.h"

#include "game/reaction_controller.h"
#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(ButtonHelper) {
  type.Base<Component>().Field("skipHover", &ButtonHelper::skipHover);
}

void ButtonHelper::OnPointerDown(const PointerEvent& /*e*/) {
  RaiseReaction("UiButtonPress");
}

void ButtonHelper::OnPointerEnter(const PointerEvent& /*e*/) {
  if (!skipHover) RaiseReaction("UiButtonPlay");
}

}  // namespace diner
