// CabinetDoor: a hinged cabinet door or drawer front that turns on one local axis. A press
// swings it open or shut in 0.35 s with its sound, and its hover name tells what the next
// press does; a locked door only rattles and reads "Locked". While it swings its collider is
// a trigger the player walks through, and it turns solid again once the player has stepped
// away. Authored reactions lock it, or unlock it with a small nudge open.
#pragma once

#include "interaction/interactable.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace diner {

class AudioObject;
class Collider;

class CabinetDoor : public Interactable {
  DINER_COMPONENT(CabinetDoor)

 public:
  enum class Coordinate { X = 0, Y = 1, Z = 2 };  // the local Euler angle the hinge turns

  static constexpr float kSwingTime = 0.35f;  // seconds of an open or close
  static constexpr float kRattleLeg = 0.07f;  // seconds of each half of a locked rattle
  static constexpr float kNudgeTime = 0.2f;   // seconds of UnlockALittle's turn
  static constexpr const char* kOpenName = "打开";
  static constexpr const char* kCloseName = "关闭";
  static constexpr const char* kLockedName = "Locked";

  //---- Authored ----------------------------------------------------------------------------------
  bool locked = false;       // a press only rattles the door
  float openPos = 90;        // degrees added on the hinge axis to reach the open pose
  float lockedPos = 3;       // degrees a locked door gives before springing back
  float getOutValue = 1.1f;  // metres door-to-player beyond which it turns solid
  Coordinate targetCoordinate = Coordinate::Y;
  float openLittleAngle = 1;          // degrees UnlockALittle opens the door
  Ref<AudioObject> audioObject;       // opening sound, and closing when there is no other
  Ref<AudioObject> closeAudioObject;  // closing sound; optional
  Vector2 pitchValues{1, 1};          // x: opening pitch, y: closing pitch on audioObject

  //---- State -------------------------------------------------------------------------------------
  Vector3 closedAngles;  // closed pose, local Euler degrees
  Vector3 openAngles;    // open pose
  bool isOpen = false;
  Ref<Collider> doorCollider;  // the collider on the door's own object, found at start

  // Takes the closed pose from where the door stands and names it.
  void SecondStart() override;
  void PressVirtual() override { ToggleDoor(); }

  //---- Actions (authored events too) -------------------------------------------------------------
  // Restarts the swing (or the rattle, when locked) from wherever the door stands.
  void ToggleDoor();
  // Only the flag: nothing moves and the name stays until the next press.
  void SetLocked(bool b) { locked = b; }
  // Unlocks and turns the door openLittleAngle open in 0.2 s; the next press opens it fully.
  void UnlockALittle();

  // Each angle separately along the shorter arc from a towards b, t clamped to [0, 1].
  static Vector3 LerpAngles(Vector3 a, Vector3 b, float t);

  //---- Read-outs ---------------------------------------------------------------------------------
  bool IsSwinging() const { return toggleRoutine.IsRunning(); }
  bool IsNudging() const { return unlockRoutine.IsRunning(); }
  // The door's local Euler angles as this door last set them (no decomposition flips).
  Vector3 CurrentAngles() const;
  // The collider is a trigger, waiting for the player to step away.
  bool IsPassable() const;

 private:
  Routine ToggleDoorRoutine();
  Routine UnlockALittleRoutine();
  void UpdateDoorName();
  void SetAngles(Vector3 angles);
  // closedAngles with `degrees` added on the hinge axis.
  Vector3 HingeTurned(Vector3 angles, float degrees) const;
  void PlaySwingSound() const;
  // Trigger (and convex) while the door moves; the authored shape is noted once.
  void LoosenCollider();
  void RestoreCollider();
  float PlayerDistance() const;

  RoutineHandle toggleRoutine;  // the running open, close or rattle
  RoutineHandle unlockRoutine;  // the running unlock nudge
  Vector3 angles_;              // what SetAngles last wrote
  Quaternion writtenRotation_;  // the rotation that write gave
  bool loosened_ = false;       // the collider is a trigger until the player leaves
  bool meshWasConvex_ = false;  // the mesh collider's shape before the first loosening
};

DINER_ENUM_NAMES(CabinetDoor::Coordinate, "X", "Y", "Z");

}  // namespace diner
