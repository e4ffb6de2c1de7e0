/*
 * Turns the door with routines that write its local Euler angles frame by frame. SecondStart
 * records the closed pose and derives the open one from it. ToggleDoor starts a routine that
 * swings or rattles the door, waits for the player to step away and then makes the collider solid.
 * SetAngles does the writing for all of them, which lets CurrentAngles tell whether the stored
 * angles still hold.
 */
#include "story/cabinet_door.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "audio/audio_object.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/mesh_collider.h"
#include "player/player_controller.h"

namespace diner {

DINER_REGISTER(CabinetDoor) {
  type.Base<Interactable>()
      .Field("locked", &CabinetDoor::locked)
      .Field("openPos", &CabinetDoor::openPos)
      .Field("lockedPos", &CabinetDoor::lockedPos)
      .Field("getOutValue", &CabinetDoor::getOutValue)
      .Field("targetCoordinate", &CabinetDoor::targetCoordinate)
      .Field("openLittleAngle", &CabinetDoor::openLittleAngle)
      .Field("audioObject", &CabinetDoor::audioObject)
      .Field("closeAudioObject", &CabinetDoor::closeAudioObject)
      .Field("pitchValues", &CabinetDoor::pitchValues)
      .State("isOpen", &CabinetDoor::isOpen)
      .State("closedAngles", &CabinetDoor::closedAngles)
      .State("openAngles", &CabinetDoor::openAngles)
      .State("currentAngles", &CabinetDoor::CurrentAngles)
      .State("isSwinging", &CabinetDoor::IsSwinging)
      .State("isPassable", &CabinetDoor::IsPassable)
      .Operation("ToggleDoor", &CabinetDoor::ToggleDoor)
      .Operation("SetLocked", &CabinetDoor::SetLocked)
      .Operation("UnlockALittle", &CabinetDoor::UnlockALittle);
}

Vector3 CabinetDoor::LerpAngles(Vector3 a, Vector3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  Vector3 result;
  for (int i = 0; i < 3; ++i) {
    const float delta = b[i] - a[i];
    // Brings the difference into 0 to 360; above 180 the other way round is shorter. From 350 to
    // 10 the delta is -340, d is 20, and halfway gives 360, not 180.
    float d = std::clamp(delta - std::floor(delta / 360) * 360, 0.0f, 360.0f);
    if (d > 180) d -= 360;
    result[i] = a[i] + d * t;
  }
  return result;
}

// The door must stand closed when this runs, since its pose becomes closedAngles. SetAngles comes
// first so that angles_ and writtenRotation_ match from the start.
void CabinetDoor::SecondStart() {
  SetAngles(Owner().LocalEulerAngles());
  closedAngles = angles_;
  openAngles = HingeTurned(closedAngles, openPos);
  UpdateDoorName();
  doorCollider = Owner().GetComponent<Collider>();
}

Vector3 CabinetDoor::HingeTurned(Vector3 angles, float degrees) const {
  angles[static_cast<int>(targetCoordinate)] += degrees;
  return angles;
}

Vector3 CabinetDoor::CurrentAngles() const {
  // Reading Euler angles back from a rotation can flip them (a hinge past 90 on X); the door
  // keeps the ones it wrote unless something else has turned it since.
  return Owner().LocalRotation() == writtenRotation_ ? angles_ : Owner().LocalEulerAngles();
}

void CabinetDoor::SetAngles(Vector3 angles) {
  Owner().SetLocalEulerAngles(angles);
  angles_ = angles;
  // Read back from the object, not computed, so that CurrentAngles compares like with like.
  writtenRotation_ = Owner().LocalRotation();
}

bool CabinetDoor::IsPassable() const {
  const Collider* collider = doorCollider.Get();
  return collider && collider->IsTrigger();
}

void CabinetDoor::UpdateDoorName() {
  interactableName = isOpen ? kCloseName : kOpenName;
}

// Both routines write the angles, so both are stopped before a new one starts. A routine cut short
// never reaches its RestoreCollider; the new one gets there in its place.
void CabinetDoor::ToggleDoor() {
  StopRoutine(toggleRoutine);
  StopRoutine(unlockRoutine);
  toggleRoutine = StartRoutine(ToggleDoorRoutine());
}

void CabinetDoor::UnlockALittle() {
  locked = false;
  unlockRoutine = StartRoutine(UnlockALittleRoutine());
  interactableName = kOpenName;
}

void CabinetDoor::PlaySwingSound() const {
  AudioObject* sound = audioObject.Get();
  if (!sound) return;
  // ToggleDoorRoutine flips isOpen before this call, so true means the door is opening now.
  if (isOpen) {
    sound->PlayWithPitch(pitchValues.x);
  } else if (AudioObject* closing = closeAudioObject.Get()) {
    closing->PlayAudioOnThisObject();
  } else {
    sound->PlayWithPitch(pitchValues.y);
  }
}

void CabinetDoor::LoosenCollider() {
  auto* mesh = Owner().GetComponent<MeshCollider>();
  // A press during a swing finds the collider already loosened; the shape to go back to is
  // the one from before the first press.
  if (!loosened_) meshWasConvex_ = mesh && mesh->Convex();
  loosened_ = true;
  // Convex goes on before the trigger flag, and RestoreCollider undoes them in reverse, so a mesh
  // used as the door collider is not a concave trigger in between.
  if (mesh) mesh->SetConvex(true);
  if (Collider* collider = doorCollider.Get()) collider->SetTrigger(true);
}

void CabinetDoor::RestoreCollider() {
  if (Collider* collider = doorCollider.Get()) collider->SetTrigger(false);
  // A rattle loosens nothing by itself; loosened_ is set here only if a swing ran since the last
  // restore.
  if (loosened_ && !meshWasConvex_)
    if (auto* mesh = Owner().GetComponent<MeshCollider>()) mesh->SetConvex(false);
  loosened_ = false;
}

float CabinetDoor::PlayerDistance() const {
  const PlayerController* player = PlayerController::instance.Get();
  // Infinity ends the wait in ToggleDoorRoutine at once, so without a player the collider turns
  // solid right after the swing.
  if (!player) return std::numeric_limits<float>::infinity();
  return Distance(Owner().Position(), player->Owner().Position());
}

Routine CabinetDoor::ToggleDoorRoutine() {
  World& world = GetWorld();
  if (locked) {
    interactableName = kLockedName;
  } else {
    // isOpen names the goal, not the pose reached, so a press in mid-swing turns the door back
    // from where it stands, again over the full kSwingTime.
    isOpen = !isOpen;
    PlaySwingSound();
    UpdateDoorName();
    LoosenCollider();
  }

  float elapsed = 0;
  Vector3 start = CurrentAngles();
  if (!locked) {
    const Vector3 target = isOpen ? openAngles : closedAngles;
    while (elapsed <= kSwingTime) {
      SetAngles(LerpAngles(start, target, elapsed / kSwingTime));
      elapsed += world.time.deltaTime;
      co_await NextFrame();
    }
    // The last step in the loop usually falls short. With 0.1 s frames the poses are at 0, 0.1,
    // 0.2 and 0.3 s, and this line closes the gap.
    SetAngles(target);
  } else {
    // Out to the closed pose plus lockedPos, then back to the closed pose.
    for (const Vector3 target : {HingeTurned(closedAngles, lockedPos), closedAngles}) {
      elapsed = 0;
      while (elapsed <= kRattleLeg) {
        SetAngles(LerpAngles(start, target, elapsed / kRattleLeg));
        elapsed += world.time.deltaTime;
        co_await NextFrame();
      }
      SetAngles(target);
      // The second leg begins where the first ended; with the old start the door would jump.
      start = CurrentAngles();
    }
    SetAngles(closedAngles);
  }

  // A distance equal to getOutValue already counts as away. toggleRoutine is still running during
  // this wait, so IsSwinging stays true although the door has stopped.
  for (float distance = PlayerDistance(); distance < getOutValue; distance = PlayerDistance()) {
    world.log.Info(Owner().Path() + ": player " + std::to_string(distance) + " m from the door");
    co_await NextFrame();
  }
  RestoreCollider();
}

Routine CabinetDoor::UnlockALittleRoutine() {
  World& world = GetWorld();
  float elapsed = 0;
  // The pose before the nudge becomes the closed one. A door at 0 with openLittleAngle 1 stops at
  // 1, opens from there to openAngles, and later shuts to 0.
  closedAngles = CurrentAngles();
  const Vector3 start = closedAngles;
  const Vector3 target = HingeTurned(closedAngles, openLittleAngle);
  while (elapsed <= kNudgeTime) {
    SetAngles(LerpAngles(start, target, elapsed / kNudgeTime));
    elapsed += world.time.deltaTime;
    co_await NextFrame();
  }
  SetAngles(target);
}

}  // namespace diner
