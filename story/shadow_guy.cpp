/*
 * Turns each attempt to fire the figure's jump scare into one delayed burst, after which the
 * figure's object is off.
 */
#include "story/shadow_guy.h"

#include "platform/core/type_builder.h"
#include "platform/render/particle_system.h"

namespace diner {

DINER_REGISTER(ShadowGuy) {
  type.Base<JumpScareObject>()
      .Field("invokeWhenSeen", &ShadowGuy::invokeWhenSeen)
      .Field("shadowParticles", &ShadowGuy::shadowParticles)
      .State("exploded", &ShadowGuy::Exploded)
      .Operation("Explode", &ShadowGuy::Explode);
}

void ShadowGuy::InvokeReaction(bool invokeReaction) {
  JumpScareObject::InvokeReaction(invokeReaction);
  // The base ran first and its outcome is not consulted here, so a refused reaction still leads to
  // the burst.
  if (!invokeWhenSeen || burstScheduled_) return;
  burstScheduled_ = true;
  Invoke("Explode", kBurstDelay);
}

void ShadowGuy::Explode() {
  if (exploded_) return;
  exploded_ = true;
  if (ParticleSystem* particles = shadowParticles.Get()) {
    // Detached before the object goes inactive, because a child would be switched off with it.
    particles->Owner().SetParent(nullptr, true);
    particles->Play();
  }
  Owner().SetActive(false);
}

}  // namespace diner
