// ParticleSystem: bursts and looping emitters. Particles live in world space, so a system
// detached from its parent (or left behind when the parent is hidden) keeps its particles in
// place. Simulated in Update with scaled time, the same headless and windowed.
#pragma once

#include <vector>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"

namespace diner {

struct Particle {
  Vector3 position;  // world space
  Vector3 velocity;  // metres per second
  float age = 0;     // seconds
  float lifetime = 1;
};

class ParticleSystem : public Component {
  DINER_COMPONENT(ParticleSystem)
 public:
  bool playOnAwake = false;
  bool looping = true;          // emit again after each duration; false: one cycle then stop
  float duration = 1;           // seconds of one emission cycle
  float rateOverTime = 10;      // particles per second while emitting
  int burstCount = 0;           // particles emitted at once at the start of each cycle
  float startLifetime = 1;      // seconds
  float startSpeed = 1;         // metres per second along the emission direction
  float speedVariation = 0.2f;  // 0..1: each particle's speed varies by up to this fraction
  float coneAngle = 25;         // degrees around the object's +Y; 180 emits in every direction
  float shapeRadius = 0;        // metres: particles start inside this sphere
  float gravityModifier = 0;    // times 9.81 m/s^2 downward
  float startSize = 0.05f;      // metres, at birth
  float endSize = 0.05f;        // metres, at death (size over life)
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);  // colour over life
  int maxParticles = 500;
  bool destroyWhenFinished = false;  // the object goes once playing ends (one-shot effects)
  Asset<Material> material;          // default: an unlit additive square

  void Awake() override;
  void Update() override;

  //---- Control -----------------------------------------------------------------------------------
  // Starts emitting (from the start of a cycle when stopped); a call while playing changes
  // nothing. With children, every ParticleSystem below this object plays too.
  void Play(bool withChildren = true);
  // Stops emitting; living particles fade out unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  // Removes every living particle (emission continues if playing).
  void Clear(bool withChildren = true);
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  // Playing from Play until Stop, or until a one-shot cycle has ended and its particles died.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  float Time() const { return cycleTime_; }  // seconds into the current cycle

  // Advances the simulation by `dt` seconds (Update does this each frame).
  void Simulate(float dt);

 private:
  void StopForRegistry() { Stop(); }
  void PlayOne();
  void StopOne(bool clear);

  std::vector<Particle> particles_;
  float cycleTime_ = 0;
  float emitDebt_ = 0;  // fraction of a particle owed to rateOverTime
  bool playing_ = false;
  bool emitting_ = false;
  bool burstDone_ = false;
};

}  // namespace diner
