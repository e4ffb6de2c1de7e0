// Meat: a grab object that cooks while it lies on the grill. Raw -> Done at a cook value of
// 100 -> Burned at 150, one level per cooking step; each step renames it, swaps its look and
// keeps it sizzling. Between done and burned the piece warns the cook: it darkens step by step,
// its sizzle climbs in pitch and, past halfway, its steam turns to grey smoke. Burger and Hotdog
// give the names and looks of their kind.
#pragma once

#include "kitchen/bun.h"
#include "platform/core/asset.h"
#include "platform/core/math.h"

namespace diner {

class AudioSource;
class GameManager;
class Material;
class ParticleSystem;

class Meat : public GrabObject {
  DINER_COMPONENT(Meat)

 public:
  static constexpr float kDoneValue = 100;
  static constexpr float kBurnedValue = 150;
  // Past this cook value a done piece smokes: the last stretch before it burns.
  static constexpr float kSmokeValue = 125;

  Bun::MeatType meatType = Bun::MeatType::Raw;  // the cooking state
  float cookValue = 0;                   // accumulated cooking: seconds of contact x grillSpeed
  Ref<ParticleSystem> sizzlingParticle;  // requested to play while cookValue < 150
  Ref<AudioSource> sizzlingSound;        // expected to loop; volume set every cooking step

  Bun::MeatType GetMeatType() const { return meatType; }

  // Runs the grab object's start-up, finds the mesh, narrows the highlight to it and
  // detunes the sizzle a little.
  void SecondStart() override;
  // Picks up (when the hand is free), then falls silent either way.
  void PressVirtual() override;

  // One cooking step of `newValue` cook units; called by the grill only.
  void AddCookValue(float newValue);
  // Silences and stops the sizzle.
  void StopSizzle();

  float SizzleVolume() const { return sizzleVolume_; }
  // How far a done piece is on its way to burned: 0 when it becomes done, 1 when it burns.
  float Doneness() const;
  MeshRenderer* MeatRenderer() const { return meatRenderer_.Get(); }

 protected:
  // What a kind of meat becomes: its display names and the GameManager's looks.
  struct Looks {
    const char* doneName;
    const char* burnedName;
    Asset<Material> GameManager::*cookedMat;
    Asset<Material> GameManager::*burnedMat;
  };
  virtual const Looks& MeatLooks() const = 0;

 private:
  void ShowState(const char* name, Asset<Material> GameManager::*material);
  // The warning between done and burned: colour, sizzle pitch and smoke follow Doneness.
  void ShowDoneness();

  Ref<MeshRenderer> meatRenderer_;
  float sizzleVolume_ = 0.7f;       // volume of every cooking step; 0.25 once burned
  float sizzlePitchRange_ = 0.15f;  // half-width of the random pitch offset given at start
  float basePitch_ = 1;             // the sizzle's pitch after the start-up offset
  Color steamColor_;                // the particles' authored look, before any smoke
  float steamEndSize_ = 0;
  float steamRate_ = 0;
};

}  // namespace diner
