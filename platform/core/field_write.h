// Writing a registered field of a live component: the run-time side of what scene files do
// at load. The value goes through the field's own reader, so whatever it checks (kinds,
// ranges, enum names, paths) holds for tools too, and a refused value leaves the field as
// it was. Paths resolve at once against the world; assets load from its store.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/type_registry.h"
#include "platform/core/value.h"

namespace diner {

// Writes `value` into `field` of `component`. Returns "" when written, else why not
// ("expected a number, found a string", "... is run-time state, not an authored field").
std::string WriteField(Component& component, const FieldInfo& field, const Value& value);
// The same by field name, searched in the component's type and its bases.
std::string WriteField(Component& component, std::string_view field, const Value& value);

}  // namespace diner
