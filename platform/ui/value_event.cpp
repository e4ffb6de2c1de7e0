/*
 * Runs an authored event's calls in order, finding each target's component by type name and
 * choosing between the call's constant and the control's value.
 */
#include "platform/ui/value_event.h"

#include "platform/core/component.h"
#include "platform/core/world.h"

namespace diner {

void InvokeWithValue(const AuthoredEvent& event, const Argument& value, World& world) {
  // Copy: a call may rewrite the event it belongs to.
  const std::vector<AuthoredCall> snapshot = event.calls;
  for (const AuthoredCall& call : snapshot) {
    // Looked up just before its own call, since an earlier call may have removed the target or
    // component.
    GameObject* target = call.target.Get();
    Component* component = target ? target->GetComponent(call.type) : nullptr;
    if (!component) {
      world.log.Warning("Event call skipped: " + call.targetPath + " has no " + call.type + "." +
                        call.operation);
      continue;
    }
    // An argument holding monostate counts as absent, so `value` goes in.
    const bool constant = !std::holds_alternative<std::monostate>(call.argument);
    if (!world.CallOperation(*component, call.operation, constant ? call.argument : value))
      world.log.Warning("Event call skipped: " + call.targetPath + " has no " + call.type + "." +
                        call.operation);
  }
}

}  // namespace diner
