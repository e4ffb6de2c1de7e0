/*
 * Registers the fade's alpha and pointer blocking as fields, and their setters as operations
 * callable by name.
 */
#include "platform/ui/fade_group.h"

#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(FadeGroup) {
  type.Base<Component>()
      .Field("alpha", &FadeGroup::alpha)
      .Field("blocksPointer", &FadeGroup::blocksPointer)
      .Operation("SetAlpha", &FadeGroup::SetAlpha)
      .Operation("SetBlocksPointer", &FadeGroup::SetBlocksPointer);
}

}  // namespace diner
