// CustomerDoor: the diner's entrance, hinged on its object's origin. It swings open while the
// customer of the moment is within reach of it, coming in or going out, and shuts once they
// have passed, with a sound each way. The door's collider rides on a kinematic body, so the
// nav-mesh leaves the doorway open for walkers while the closed door still stops the player.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace diner {

class AudioObject;

class CustomerDoor : public Component {
  DINER_COMPONENT(CustomerDoor)

 public:
  //---- Authored ----------------------------------------------------------------------------------
  float openAngle = 90;      // degrees about the local up axis from shut to open
  float openDistance = 1.6;  // metres from the hinge within which a customer opens it
  float swingTime = 0.6f;    // seconds of a full swing
  Ref<AudioObject> openSound;
  Ref<AudioObject> closeSound;

  void Start() override;
  void Update() override;

  // How far open, 0 (shut) to 1 (open).
  float Openness() const { return openness_; }
  bool IsOpen() const { return opening_; }

 private:
  Vector3 shutAngles_;
  float openness_ = 0;
  bool opening_ = false;
};

}  // namespace diner
