// ExplodeGrabObj: an item that bursts into prepared pieces when a knife cuts it. The pieces
// are its inactive children until then; cut, they fly apart as loose items and the item is
// gone 0.2 s later.
#pragma once

#include <vector>

#include "interaction/grab_object.h"

namespace diner {

class ExplodeGrabObj : public GrabObject {
  DINER_COMPONENT(ExplodeGrabObj)

 public:
  static constexpr float kPieceTilt = 35;      // bound of each piece's random angles, degrees
  static constexpr float kRemoveDelay = 0.2f;  // s

  std::vector<Ref<GrabObject>> allExplodePieces;  // inactive children until the cut
  float explosionForce = 0.4f;                    // impulse on each piece, N s
  Ref<ParticleSystem> cutParticle;                // played where it bursts; may be none

  // Hides the item, releases and scatters the pieces, plays the break sound.
  void CutVirtual() override;
};

}  // namespace diner
