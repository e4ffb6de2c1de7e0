// The authored pieces of an animator: parameters, states and the transitions between them,
// written as fields of an Animator in scene and template files.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/asset.h"

namespace diner {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

// { "name": "walk", "type": "bool", "default": false }   type: bool | float | int | trigger
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: non-zero is set
};

// { "name": "Walk", "clip": "animation:CustomerWalk", "speed": 1 }
struct AnimatorState {
  std::string name;
  Asset<AnimationClip> clip;  // none: an empty state one second long that moves nothing
  float speed = 1;            // > 0; the state's length is the clip's length / speed
};

// { "parameter": "walk", "mode": "true" }
//   mode: "true" / "false" (bools; "true" for triggers), ">", "<" (floats and ints),
//   "==", "!=" (ints), compared with "threshold".
struct AnimatorCondition {
  std::string parameter;
  std::string mode = "true";
  float threshold = 0;
};

// { "from": "Idle", "to": "Walk", "conditions": [...], "duration": 0.25,
//   "hasExitTime": false, "exitTime": 1 }
// "from": "*" (or "") is any state. All conditions must hold; with hasExitTime the source
// state must also have reached exitTime (normalized, taken within the current loop for
// looping states). A transition with neither conditions nor exit time never fires. The
// first transition in authored order that can fire does; triggers it tests are consumed.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  float duration = 0.25f;  // the cross-fade, as a fraction of the source state's length
  bool hasExitTime = false;
  float exitTime = 1;
};

}  // namespace diner
