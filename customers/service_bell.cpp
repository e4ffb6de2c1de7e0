/*
 * Sends both a press and a collision to BellRing, which raises one reaction and keeps no state, so
 * each further hit raises it again.
 */
#include "customers/service_bell.h"

#include "game/reaction_controller.h"
#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(ServiceBell) {
  type.Base<Interactable>().Operation("BellRing", &ServiceBell::BellRing);
}

void ServiceBell::PressVirtual() {
  Interactable::PressVirtual();
  BellRing();
}

void ServiceBell::OnCollisionEnter(const Collision& /*collision*/) {
  BellRing();
}

void ServiceBell::BellRing() {
  RaiseReaction("ServiceBellSound");
}

}  // namespace diner
