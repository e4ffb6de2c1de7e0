// HotdogPackage: a sealed pack of sausages. The sausages inside are held still (kinematic,
// colliders off); a knife's cut bursts the pack, the sausages tumble out as loose items and
// the pack is gone 0.2 s later.
#pragma once

#include <vector>

#include "interaction/grab_object.h"

namespace diner {

class HotdogPackage : public GrabObject {
  DINER_COMPONENT(HotdogPackage)

 public:
  static constexpr float kRemoveDelay = 0.2f;  // s

  std::vector<Ref<GrabObject>> allHotdogs;  // the sausages inside
  float explosionForce = 100;               // impulse on each sausage, N s

  // Lets the sausages out with a push and hides the pack.
  void CutVirtual() override;
};

}  // namespace diner
