// DecalSelfDestroy: a sauce splat that cleans itself up: shown 7 s, shrunk away in 0.1 s,
// gone 0.1 s later.
#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace diner {

class DecalSelfDestroy : public Component {
  DINER_COMPONENT(DecalSelfDestroy)

 public:
  static constexpr float kShownTime = 7;       // s
  static constexpr float kShrinkTime = 0.1f;   // s
  static constexpr float kRemoveDelay = 0.1f;  // after the shrink, s

  Ref<GameObject> decalChild;  // the visible part, shrunk away; none: the decal itself

  void Start() override;

 private:
  Routine SelfDestroy();
};

}  // namespace diner
