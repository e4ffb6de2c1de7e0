// Runs an authored event whose calls may take the control's new value: a call authored
// without an argument gets the value, one with a constant argument keeps it.
#pragma once

#include "platform/core/authored_event.h"
#include "platform/core/type_registry.h"

namespace diner {

class World;

// Runs every call in order; a call whose target or component is gone is skipped with a warning.
void InvokeWithValue(const AuthoredEvent& event, const Argument& value, World& world);

}  // namespace diner
