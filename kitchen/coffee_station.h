// CoffeeStation: the coffee machine. An empty cup set on its spot and a capsule dropped into
// its slot, in either order, start a brew when there is power: the capsule slides in, the
// machine pours for 8 s while the cup fills, then waits for the lid, which makes the cup a
// finished coffee (id 7). About 10.6 s from cup and capsule to a full cup. Without power a
// loaded machine waits; SetPower(true) starts the brew.
#pragma once

#include "interaction/trigger_object.h"
#include "platform/core/routine.h"

namespace diner {

class Animator;
class Cup;
class ParticleSystem;

class CoffeeStation : public TriggerObject {
  DINER_COMPONENT(CoffeeStation)

 public:
  static constexpr float kSettleTime = 0.3f;  // before and after the capsule's slide, s
  static constexpr float kSlideTime = 1;      // the capsule sliding in, s
  static constexpr float kPourTime = 8;       // the cup filling, s
  static constexpr float kEndTime = 1;        // the stream ending, s
  static constexpr const char* kPourState = "CoffeeAnimPour";
  static constexpr const char* kPourEndState = "CoffeePourEnd";
  static constexpr const char* kPourReaction = "CoffeeSoundPlay";

  //---- Authored ----------------------------------------------------------------------------------
  Ref<GameObject> greenLight;         // lit while the machine pours
  bool hasPower = true;               // the machine has power
  Ref<Cup> currentCraftingObj;        // the cup on the machine; none when empty
  Ref<Animator> coffeePourObj;        // the stream, shown only while pouring; its two states
  Ref<GameObject> cupPos;             // where the cup sits
  Ref<GameObject> fakeCapsuleObj;     // the capsule shown sliding into the machine
  Ref<GameObject> capsuleStartPos;    // start of the capsule's slide
  Ref<GameObject> capsuleEndPos;      // end of the capsule's slide
  Ref<ParticleSystem> steamParticle;  // steam while pouring

  //---- Hooks -------------------------------------------------------------------------------------
  // Takes an empty cup onto the spot (brewing if a capsule waits), or puts the lid on a
  // brewed cup. Everything else is ignored.
  void OnTriggerOrCollision(GrabObject& tempGrabObj) override;
  // Writes "冲咖啡" to the log; nothing else.
  void PressVirtual() override;
  // Forgets the cup when the player takes it.
  void OnGrabObjEquiped(GrabObject& tempGrabObj) override;

  //---- Operations --------------------------------------------------------------------------------
  // Power on or off (story actions); power back with cup and capsule in brews.
  void SetPower(bool b);
  // Loads (brewing if a cup waits) or unloads a capsule.
  void SetCoffeeCapsule(bool b);
  bool alreadyHasCoffeeCapsule() const { return hasCapsule_; }

  bool CoffeeReady() const { return coffeeReady_; }
  bool IsBrewing() const { return brewRoutine_.IsRunning(); }

 private:
  void TakeCup(Cup& cup);
  void PutLidOn(GrabObject& lid, Cup& cup);
  void TryBrew();
  Routine BrewRoutine();
  void SetLight(bool on) const;
  void SetFill(float value) const;
  void PlayStream(const char* state) const;

  bool hasCapsule_ = false;  // a capsule is loaded
  RoutineHandle brewRoutine_;
  bool coffeeReady_ = false;  // the brew has ended; waiting for the lid
};

}  // namespace diner
