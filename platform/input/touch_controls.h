// TouchControls: the on-screen touch rig as a scene object. The controls show and work only
// while this object is active (the screens hide and show its root) and touch input has
// arrived or the game was started with --touch. The window draws them as a 2D overlay.
#pragma once

#include "platform/core/component.h"
#include "platform/input/touch_rig.h"

namespace diner {

class World;

class TouchControls : public Component {
  DINER_COMPONENT(TouchControls)
 public:
  float opacity = 0.35f;  // of the drawn controls, 0..1

  void OnDisable() override;

  // Shown and working now: active, enabled, and the input in touch mode.
  bool Shown() const;
  TouchRig& Rig() { return rig_; }
  const TouchRig& Rig() const { return rig_; }

  // The first active TouchControls of the scene, or null.
  static TouchControls* Of(const World& world);

 private:
  TouchRig rig_;
};

}  // namespace diner
