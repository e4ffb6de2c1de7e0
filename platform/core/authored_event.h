// An authored event: a list of calls (target object, component type, operation, optional
// constant argument) written in scene data and run in order, e.g. a button's click.
#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/type_registry.h"

namespace diner {

class Log;

struct AuthoredCall {
  Ref<GameObject> target;
  std::string targetPath;  // for the warning when the target is gone
  std::string type;        // registered component type on the target
  std::string operation;   // registered operation of that type
  Argument argument;
};

class AuthoredEvent {
 public:
  std::vector<AuthoredCall> calls;

  // Runs every call in order; a call whose target no longer exists is skipped with a warning.
  void Invoke(Log& log) const;
  bool Empty() const { return calls.empty(); }
};

}  // namespace diner
