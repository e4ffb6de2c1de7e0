// ShadowGuy: the shadow figure. A jump scare that, moments after it is first seen, bursts into
// a cloud of particles and is gone, whether or not its gates let its reaction through.
#pragma once

#include "story/jump_scare_object.h"

namespace diner {

class ParticleSystem;

class ShadowGuy : public JumpScareObject {
  DINER_COMPONENT(ShadowGuy)

 public:
  static constexpr float kBurstDelay = 0.15f;  // seconds from being seen to the burst

  bool invokeWhenSeen = true;           // every attempt to fire schedules the burst
  Ref<ParticleSystem> shadowParticles;  // the burst, placed under the figure

  // The base's gates and reaction, then the burst after 0.15 s.
  void InvokeReaction(bool invokeReaction) override;
  // Leaves the particles in place playing and switches the figure off. Authored events too.
  void Explode();

  bool Exploded() const { return exploded_; }

 private:
  bool burstScheduled_ = false;  // one burst, however many frames asked for it
  bool exploded_ = false;
};

}  // namespace diner
