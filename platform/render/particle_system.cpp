/*
 * Runs the particles on the CPU: Update hands the frame's time to Simulate, which emits, then ages
 * and moves the particles, then removes the dead ones, in that order. Two flags steer it:
 * emitting_ lets new particles out, while playing_ stays set after a one-shot cycle until the last
 * particle has died. Emit adds particles whatever the flags say.
 */
#include "platform/render/particle_system.h"

#include <cmath>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(ParticleSystem) {
  type.Base<Component>()
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("looping", &ParticleSystem::looping)
      .Field("destroyWhenFinished", &ParticleSystem::destroyWhenFinished)
      .Field("duration", &ParticleSystem::duration)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Range(0, 10000)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Range(0, 10000)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("speedVariation", &ParticleSystem::speedVariation)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Range(0, 100000)
      .Field("material", &ParticleSystem::material)
      .State("isPlaying", &ParticleSystem::IsPlaying)
      .State("particleCount", &ParticleSystem::ParticleCount)
      .Operation("Play", static_cast<void (ParticleSystem::*)(bool)>(&ParticleSystem::Play))
      .Operation("Stop", &ParticleSystem::StopForRegistry)
      .Operation("Clear", static_cast<void (ParticleSystem::*)(bool)>(&ParticleSystem::Clear))
      .Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Awake() {
  if (playOnAwake) PlayOne();
}

void ParticleSystem::Update() {
  // Read before Simulate, so the object is destroyed only when playing ends inside this very step;
  // a system that was already idle is left alone.
  const bool wasPlaying = playing_;
  Simulate(GetWorld().time.deltaTime);
  // A finished effect left lying in the scene would be an empty object forever.
  if (wasPlaying && !playing_ && destroyWhenFinished) GetWorld().Destroy(&Owner());
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) return PlayOne();
  for (ParticleSystem* p : Owner().GetComponentsInChildren<ParticleSystem>(true))
    p->PlayOne();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  if (!withChildren) return StopOne(clear);
  for (ParticleSystem* p : Owner().GetComponentsInChildren<ParticleSystem>(true))
    p->StopOne(clear);
}

void ParticleSystem::Clear(bool withChildren) {
  if (!withChildren) {
    particles_.clear();
    return;
  }
  for (ParticleSystem* p : Owner().GetComponentsInChildren<ParticleSystem>(true))
    p->particles_.clear();
}

void ParticleSystem::PlayOne() {
  // playing_ is also set while the last particles of a one-shot die out, so a call then does not
  // restart the cycle either.
  if (playing_) return;
  playing_ = emitting_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  burstDone_ = false;
}

void ParticleSystem::StopOne(bool clear) {
  playing_ = emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  Random& random = GetWorld().random;
  const Vector3 origin = Owner().Position();
  const Quaternion rotation = Owner().Rotation();
  const float cone = Clamp(coneAngle, 0, 180) * kDeg2Rad;
  // Particles over maxParticles are dropped, not owed to a later step.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // A direction inside the cone around +Y, uniform over the cap's area.
    const float cosTheta = 1 - random.Value() * (1 - std::cos(cone));
    // With a cone of 180 degrees cosTheta runs from 1 to -1, the whole sphere; with 90 it stops at
    // 0, the upper half. The max keeps rounding from putting a negative number under the root.
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = random.Range(0.0f, 2 * kPi);
    const Vector3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    Particle p;
    // The start lies on the particle's own line of flight, so a narrow cone fills only that cone
    // of the sphere.
    p.position = origin + rotation * (local * (shapeRadius * random.Value()));
    const float speed = startSpeed * (1 + speedVariation * random.Range(-1.0f, 1.0f));
    p.velocity = rotation * local * speed;
    p.lifetime = std::max(0.01f, startLifetime);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  if (emitting_) {
    if (!burstDone_) {
      Emit(burstCount);
      burstDone_ = true;
    }
    // At 10 per second and steps of 0.016 s the debt grows by 0.16: the seventh step reaches 1.12,
    // emits one and keeps 0.12. Without the carry, a low rate would emit nothing at a high frame
    // rate.
    emitDebt_ += std::max(0.0f, rateOverTime) * dt;
    const int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    Emit(whole);
    cycleTime_ += dt;
    if (cycleTime_ >= std::max(duration, 1e-3f)) {
      if (looping) {
        cycleTime_ = 0;
        burstDone_ = false;
      } else {
        emitting_ = false;
      }
    }
  }
  const Vector3 gravity(0, -9.81f * gravityModifier, 0);
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so gravity already counts in this step; particles emitted
    // above move in it too.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace diner
