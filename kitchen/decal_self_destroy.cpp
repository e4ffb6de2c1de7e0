/*
 * Times a splat's life in one routine begun at Start: wait, shrink over several frames, then
 * destroy the owner.
 */
#include "kitchen/decal_self_destroy.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(DecalSelfDestroy) {
  type.Base<Component>().Field("decalChild", &DecalSelfDestroy::decalChild);
}

void DecalSelfDestroy::Start() {
  StartRoutine(SelfDestroy());
}

Routine DecalSelfDestroy::SelfDestroy() {
  co_await Wait(kShownTime);
  const Vector3 start = Owner().LocalScale();
  for (float elapsed = 0; elapsed <= kShrinkTime;) {
    if (GameObject* shown = decalChild ? decalChild.Get() : &Owner())
      shown->SetLocalScale(Lerp(start, Vector3(), elapsed / kShrinkTime));
    elapsed += GetWorld().time.deltaTime;
    co_await NextFrame();
  }
  // The loop can end short of zero: with 0.03 s frames its last step is at 0.09, leaving a tenth
  // of the size.
  if (GameObject* shown = decalChild ? decalChild.Get() : &Owner()) shown->SetLocalScale(Vector3());
  GetWorld().Destroy(&Owner(), kRemoveDelay);
}

}  // namespace diner
