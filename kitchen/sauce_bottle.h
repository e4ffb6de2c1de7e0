// SauceBottle: ketchup (id 10) or mustard (id 9). While the use key is held it tips toward a
// pouring angle, sprays, leaves decals where the pointer ray hits, and sauces the bun in the
// centre of view one frame at a time.
#pragma once

#include "interaction/grab_object.h"
#include "platform/core/asset.h"
#include "platform/core/world.h"

namespace diner {

class AudioSource;

class SauceBottle : public GrabObject {
  DINER_COMPONENT(SauceBottle)

 public:
  static constexpr float kSqueezeVolume = 0.18f;
  static constexpr float kDecalSpacing = 0.02f;  // metres between decals along the spray

  Vector3 goodAngleTest;                // local pouring pose the bottle tips toward, Euler degrees
  Vector3 offsetPos;                    // hold-point offset while squeezing (right, up), metres
  Ref<ParticleSystem> sauceParticle;    // the spray
  Asset<Template> decal;                // a sauce splat
  Ref<AudioSource> bottleSqueezeSound;  // loops all the time; only its volume changes

  // Starts the spray and pulls the held bottle aside.
  void StartUseVirtual() override;
  // One squeezing frame: sauce the bun in view, splat a decal, tip the bottle.
  void UseVirtual() override;
  // Stops squeezing and lets the bottle go with a small random spin.
  void StopUseVirtual() override;
  // Throws or drops as any item, then stops squeezing.
  void Throw(bool addForce, bool addTorque) override;

  bool IsSqueezing() const { return squeezing_; }
  Vector3 LastDecalPoint() const { return lastDecalPoint_; }

 private:
  void StopSqueeze();
  void SpawnDecal(Vector3 point, Vector3 normal);

  float releaseSpin_ = 4;   // bound of the random spin on release, rad/s per axis
  float aimSpeed_ = 15;     // rate of tipping toward goodAngleTest, 1/s
  Vector3 lastDecalPoint_;  // where the last decal went
  bool squeezing_ = false;
};

}  // namespace diner
