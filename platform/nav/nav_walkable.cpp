/*
 * Registers the walkable flag as a field of NavWalkable.
 */
#include "platform/nav/nav_walkable.h"

#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(NavWalkable) {
  type.Field("walkable", &NavWalkable::walkable);
}

}  // namespace diner
