// Knife (id 8): thrown, it flies tip first without turning and cuts every cuttable item within
// 0.15 m of its tip each frame; it bounces off items, sticks 0.1 m deep into anything else,
// and a customer who has not ordered yet reacts to it (dialog 47) and it is gone. Dropped, it
// only falls. Pulled out of a surface, it tumbles in the hand for a moment.
#pragma once

#include "interaction/grab_object.h"

namespace diner {

class AudioObject;

class Knife : public GrabObject {
  DINER_COMPONENT(Knife)

 public:
  static constexpr float kCutRadius = 0.15f;    // around the tip, metres
  static constexpr float kStickDepth = 0.1f;    // into the surface, along the blade, metres
  static constexpr float kRotateDelay = 0.08f;  // from pick-up to the tumble, s
  static constexpr float kTumble = 180;         // bound of the tumble impulse per axis
  static constexpr float kThrowRoll = 5;        // bound of the random roll of a throw, degrees

  Ref<GameObject> knifePoint;   // the tip: centre of the cutting sphere
  Ref<AudioObject> knifeAudio;  // the sound of sticking

  // Picked up or placed: stops flying; "Rotate" follows 0.08 s later.
  void Equip(GameObject* parentTransform, bool resetRot) override;
  // A throw (addForce) flies tip first, rotation frozen, and cuts; a drop only falls.
  void Throw(bool addForce, bool addTorque) override;
  // Scheduled after a pick-up: a knife pulled out of a surface tumbles.
  void Rotate();

  // Cuts along the way while flying.
  void Update() override;
  // Replaces the item's own impact handling: no drop sound, never breaks.
  void OnCollisionEnter(const Collision& collision) override;

  bool IsFlying() const { return flying_; }
  bool IsStuck() const { return stuck_; }

 private:
  void CutAround();
  void Stick();

  bool flying_ = false;  // thrown and not yet stopped: cuts every frame
  bool stuck_ = false;   // stuck in a surface
};

}  // namespace diner
