/*
 * Mirrors bools from the source animator into this object's own, walking the target's parameters
 * so that a name the source lacks keeps its value.
 */
#include "platform/anim/animator_follower.h"

#include "platform/core/game_object.h"
#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(AnimatorFollower) {
  type.Base<Component>().Field("source", &AnimatorFollower::source);
}

void AnimatorFollower::Update() {
  Animator* from = source.Get();
  Animator* to = Owner().GetComponent<Animator>();
  // Following itself would only copy each bool onto itself.
  if (!from || !to || from == to) return;
  for (const AnimatorParameter& p : to->parameters)
    if (p.type == AnimatorParameterType::Bool && from->HasParameter(p.name))
      to->SetBool(p.name, from->GetBool(p.name));
}

}  // namespace diner
