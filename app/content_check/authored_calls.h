// The authored calls the checks read: those of reaction entries and of buttons' clicks.
#pragma once

#include <string>
#include <vector>

#include "platform/core/authored_event.h"

namespace diner {

class GameObject;

struct AuthoredCallSite {
  const GameObject* owner;  // the object whose component holds the call
  std::string heardOn;      // the reaction id the entry answers, or "" for a click
  const AuthoredCall* call;
};

// Every call under `root`, inactive objects included.
std::vector<AuthoredCallSite> AuthoredCalls(const GameObject& root);

// The call's argument as text or a number, when it has one of that kind.
const std::string* StringArgument(const AuthoredCall& call);
const int* IntArgument(const AuthoredCall& call);

}  // namespace diner
