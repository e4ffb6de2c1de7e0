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

float FadeGroup::EffectiveAlpha() const {
  float a = Clamp01(alpha);
  for (const GameObject* o = Owner().Parent(); o; o = o->Parent())
    if (const FadeGroup* g = o->GetComponent<FadeGroup>(); g && g->IsEnabled())
      a *= Clamp01(g->alpha);
  return a;
}

}  // namespace diner
