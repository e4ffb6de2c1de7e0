// GrabObject: a physics item that can be picked up, held, thrown, dropped, placed on a spot,
// broken by a hard landing or cut. Loose (layer 6), held (layer 7), placed (layer 0).
#pragma once

#include "game/item_kinds.h"
#include "interaction/interactable.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace diner {

class Rigidbody;
class ParticleSystem;
class AudioObject;

class GrabObject : public Interactable {
  DINER_COMPONENT(GrabObject)

 public:
  //---- Authored ----------------------------------------------------------------------------------
  ItemKind grabObjectID = 0;          // item kind: stations and orders test it
  float throwForce = 40;              // scale of the throw impulse and spin
  bool breakable = false;             // a hard landing (> 2.4 m/s) destroys the item
  Vector3 localPosOffset;             // local position on a spot that placing eases to, metres
  Ref<ParticleSystem> breakParticle;  // played where it breaks; none: no break effect or sound
  Ref<AudioObject> breakSound;        // played when it breaks; may be none

  // Below this height (metres) a loose item has fallen out of the world: it goes back to where
  // it was first let go or found (a package box's spawn point for a fresh one).
  static constexpr float kLostBelow = -2;

  //---- Hooks -------------------------------------------------------------------------------------
  // Initialises once (scale, body, holder, meshes).
  void SecondStart() override;
  // Asks the player to take this item into the hand; the only way into the hand.
  void PressVirtual() override;
  // Back to loose: mass restored, under the loose-items container, on layer 6; with addForce
  // an impulse along the view and, with addTorque too, a spin. Drops pass (false, true).
  virtual void Throw(bool addForce, bool addTorque);
  virtual void CutVirtual() {}  // the subclass's reaction to a cut
  // resetRot false: into the hand (under the holder, no gravity, mass 0.01, layer 7).
  // resetRot true: onto `parentTransform`, frozen, easing to localPosOffset and zero angles.
  virtual void Equip(GameObject* parentTransform, bool resetRot);

  //---- Operations --------------------------------------------------------------------------------
  // Initialises if needed, then presses itself into the hand when canInteract.
  void InstantEquip();
  void EnableGrabObject();   // canInteract on and the first collider enabled
  void DisableGrabObject();  // canInteract off and the first collider disabled
  // Snaps onto a spot: not pressable, layer 0, eased into place, kinematic and frozen;
  // with setParentOfGrabObj it then becomes part of `otherGrabObj`.
  void SetOnPlace(GameObject* placeTransform, GrabObject* otherGrabObj, bool setParentOfGrabObj);
  // Runs CutVirtual once, then breaks when there is a break effect.
  void Cut();
  // Plays the break effect and sound (if there is an effect), then destroys the item.
  void Break();
  void PlayBreakSound();
  void FreezeObj();  // gravity off
  Rigidbody* getMyRb();
  bool isEquiped() const { return equiped_; }
  // Offset of the hold point along the holder's right (x) and up (y) axes.
  void SetDragOffset(Vector3 desiredOffset) { dragOffset_ = desiredOffset; }
  void ResetScale();
  // An object shown in this item's place once its placing motion ends.
  void SetHelpLettuceObj(GameObject* newHelpObj) { helpLettuceObj_ = newHelpObj; }
  // A placing routine is easing the item onto a spot.
  bool IsPlacing() const { return placePositionRoutine_ || placeRotationRoutine_; }
  bool IsInitialized() const { return initialized_; }
  Vector3 InitialScale() const { return initialScale_; }
  float SavedMass() const { return savedMass_; }
  bool IsCut() const { return isCut_; }

  //---- Engine hooks ------------------------------------------------------------------------------
  void FixedUpdate() override;  // pulls a held item toward its hold point; returns a lost one
  void OnCollisionEnter(const Collision& collision) override;  // breaking and drop sounds

 private:
  void InitGrabObject();
  // Back home when it lies loose below kLostBelow.
  void ReturnIfLost();
  // Where loose items live: the game state's container, or the scene root.
  static GameObject* LooseParent();
  // Hosted by the player's component; end quietly when the item is gone.
  static Routine MoveToPlaceRoutine(Ref<GrabObject> self);
  static Routine RotateToPlaceRoutine(Ref<GrabObject> self);

  Vector3 initialScale_ = Vector3::One();
  Vector3 dragOffset_;
  Ref<GameObject> holder_;
  Ref<Rigidbody> myRb_;
  bool equiped_ = false;
  float savedMass_ = 0;
  Ref<GameObject> helpLettuceObj_;
  bool initialized_ = false;
  bool hasHome_ = false;  // home_ holds the return point
  Vector3 home_;          // world position an item lost below the floor returns to
  // The transform version and home flag the last look found with nothing to bring back: while
  // both hold (a sleeping item, say), the next look would find the same.
  uint64_t restVersion_ = 0;
  bool restHasHome_ = false;
  bool isCut_ = false;
  double lastDropSound_ = -1e9;  // scaled time of the last drop sound, for its cooldown
  RoutineHandle placePositionRoutine_;
  RoutineHandle placeRotationRoutine_;
};

}  // namespace diner
