/*
 * Runs authored calls by resolving each one just before it runs: the target object, then its
 * component by type name, then the registered operation. A call that does not resolve is logged
 * and skipped.
 */
#include "platform/core/authored_event.h"

#include "platform/core/component.h"
#include "platform/core/log.h"

namespace diner {

void AuthoredEvent::Invoke(Log& log) const {
  // Copy: a call may rewrite the event it belongs to.
  const std::vector<AuthoredCall> snapshot = calls;
  for (const AuthoredCall& call : snapshot) {
    GameObject* target = call.target.Get();
    if (!target) {
      log.Warning("Event call skipped: the target " + call.targetPath + " no longer exists");
      continue;
    }
    Component* component = target->GetComponent(call.type);
    // A missing component, an unregistered type and an unknown operation all end in the one
    // warning below.
    const TypeInfo* type = component ? component->StaticTypeInfo() : nullptr;
    const OperationInfo* op = type ? type->FindOperation(call.operation) : nullptr;
    if (!op) {
      log.Warning(
          "Event call skipped: " + target->Path() + " has no " + call.type + "." + call.operation,
          target);
      continue;
    }
    op->call(*component, call.argument);
  }
}

}  // namespace diner
