/*
 * Turns the frame's input into the first-person body's motion, view and step sound, and offers
 * direct placing and aiming for scripts. Update runs the stages in a fixed order because they
 * share state: movement stores the strafe input that the look stage turns into lean, and footsteps
 * read the velocity after the move. Yaw lives on the body, pitch on the camera and roll on
 * recoilObj, so each can be written without disturbing the others. Camera, capsule, recoil object
 * and sound source are fetched at each use and may be null; the stage then skips that part.
 */
#include "player/player_controller.h"

#include <cmath>

#include "game/input_actions.h"
#include "interaction/grab_object.h"
#include "interaction/interactable.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"

namespace diner {

namespace {

// One degree past a half turn, so a yaw expressed as -180..180 is not held by the clamp in Turn
// and the player can turn all the way round.
constexpr float kYawLimit = 181;
constexpr float kBobMotion = 0.1f;      // horizontal speed below which the head is at rest
constexpr float kStepFullSpeed = 3.2f;  // speed / this = step volume
constexpr float kStepMaxVolume = 0.5f;
constexpr float kStrafeLean = 2;  // degrees of roll per unit of strafe input
constexpr int kTargetFrameRate = 300;

}  // namespace

// The strings are names of their own: renaming a C++ member leaves its string as it was, and
// whatever looks a member up by name depends on the string. The static blockGlobal is published
// through its getter.
DINER_REGISTER(PlayerController) {
  type.Base<Component>()
      .Field("mainCamera", &PlayerController::mainCamera)
      .Field("recoilObj", &PlayerController::recoilObj)
      .Field("walkMetal", &PlayerController::walkMetal)
      .Field("walkTile", &PlayerController::walkTile)
      .Field("stepsAudio", &PlayerController::stepsAudio)
      .Field("mouseSensitivity", &PlayerController::mouseSensitivity)
      .Field("invertLook", &PlayerController::invertLook)
      .Field("movementSpeed", &PlayerController::movementSpeed)
      .Field("jumpSpeed", &PlayerController::jumpSpeed)
      .Field("gravity", &PlayerController::gravity)
      .Field("zoomSpeed", &PlayerController::zoomSpeed)
      .Field("crouchCameraPos", &PlayerController::crouchCameraPos)
      .Field("crouchLayerMask", &PlayerController::crouchLayerMask)
      .Field("GizmosScale", &PlayerController::GizmosScale)
      .Field("crouchValue", &PlayerController::crouchValue)
      .Field("walkingBobbingSpeed", &PlayerController::walkingBobbingSpeed)
      .Field("bobbingAmount", &PlayerController::bobbingAmount)
      .Field("stepCube", &PlayerController::stepCube)
      .Field("playerMask", &PlayerController::playerMask)
      .Field("grabHolder", &PlayerController::grabHolder)
      .Field("interactableMask", &PlayerController::interactableMask)
      .Field("pointMask", &PlayerController::pointMask)
      .Field("interactableRange", &PlayerController::interactableRange)
      .State("targetFov", &PlayerController::TargetFov)
      .State("fieldOfView", &PlayerController::FieldOfView)
      .State("cameraHeight", &PlayerController::CameraHeight)
      .State("moveVelocity", &PlayerController::MoveVelocity)
      .State("zoomBlocked", &PlayerController::ZoomBlocked)
      .State("hasGrabObj", &PlayerController::hasGrabObj)
      .State("currentGrabObj", &PlayerController::currentGrabObj_)
      .State("hoveredInteractable", &PlayerController::hoveredInteractable_)
      .State("isGroudned", &PlayerController::isGroudned)
      .State("focusing", &PlayerController::IsFocusing)
      .State("focusTarget", &PlayerController::focusTarget_)
      .State("blockGlobal", &PlayerController::BlockGlobal)
      .Operation("LockCursor", &PlayerController::LockCursor)
      .Operation("SetSensitivity", &PlayerController::SetSensitivity)
      .Operation("SetInvertLook", &PlayerController::SetInvertLook)
      .Operation("SetFieldOfView", &PlayerController::SetFieldOfView)
      .Operation("UpdateHoverName", &PlayerController::UpdateHoverName)
      .Operation("DeactivateHoverObj", &PlayerController::DeactivateHoverObj)
      .Operation("FocusViewOn", &PlayerController::FocusViewOn)
      .Operation("ForceStopFocus", &PlayerController::ForceStopFocus)
      .Operation("MoveAndRotateTo", &PlayerController::MoveAndRotateTo);
}

//---- Life cycle ----------------------------------------------------------------------------------

void PlayerController::Start() {
  characterController_ = Owner().GetComponent<CharacterController>();
  Time& time = GetWorld().time;
  time.targetFrameRate = kTargetFrameRate;
  time.vSyncCount = 0;
  // Puts the eye at its height at once; otherwise the easing in UpdateMovement would glide it
  // there from its authored place.
  if (Camera* camera = mainCamera.Get())
    camera->Owner().SetPosition(Owner().Position() + Vector3(0, cameraHeight_, 0));
  // The authored height is the middle of the bob, so it has to be read before the first
  // UpdateHeadBob moves the object.
  if (const GameObject* recoil = recoilObj.Get()) bobBaseHeight_ = recoil->LocalPosition().y;
}

void PlayerController::Update() {
  if (blockGlobal) {
    // UpdateFootsteps does not run while blocked, so without this the source would keep the volume
    // of the last step.
    if (AudioSource* steps = stepsAudio.Get()) steps->volume = 0;
    return;
  }
  const float dt = GetWorld().time.deltaTime;
  // Runs before the move, so the bob follows the velocity the controller had at the start of the
  // frame.
  UpdateHeadBob(dt);
  UpdateMovement(dt);
  UpdateLook(dt, -kYawLimit, kYawLimit);
  UpdateInteraction();
  UpdateFootsteps();
}

//---- Head bob and movement -----------------------------------------------------------------------

void PlayerController::UpdateHeadBob(float dt) {
  GameObject* recoil = recoilObj.Get();
  if (!recoil) return;
  const CharacterController* controller = characterController_.Get();
  const Vector3 velocity = controller ? controller->Velocity() : Vector3();
  Vector3 p = recoil->LocalPosition();
  // Each axis is tested by itself and vertical speed is left out: falling straight down does not
  // bob, and 0.08 on both axes still counts as rest.
  if (std::fabs(velocity.x) > kBobMotion || std::fabs(velocity.z) > kBobMotion) {
    // The phase advances with time, not distance: at the default 14 rad/s one full swing takes
    // about 0.45 s at any walking speed.
    bobTimer_ += dt * walkingBobbingSpeed;
    p.y = bobBaseHeight_ + bobbingAmount * std::sin(bobTimer_);
  } else {
    // Starting the phase over makes the next walk begin near the base height, where the sine is
    // zero, instead of jumping into mid-swing.
    bobTimer_ = 0;
    p.y = Lerp(p.y, bobBaseHeight_, dt * walkingBobbingSpeed);
  }
  if (p != recoil->LocalPosition()) recoil->SetLocalPosition(p);
}

void PlayerController::UpdateMovement(float dt) {
  const Input& input = GetWorld().input;
  horizontalInput_ = input.GetAxis("Horizontal");
  verticalInput_ = input.GetAxis("Vertical");

  // Holding crouch brings the eye down to the body's origin. After release, the overhead query
  // runs only while the player is not yet standing, so walking upright costs no query.
  if (input.GetAction(InputAction::Crouch)) {
    cameraHeight_ = 0;
    SetControllerHeight(crouchValue);
  } else if (!Standing() && CanStandUp()) {
    cameraHeight_ = kStandingCamera;
    SetControllerHeight(kStandingHeight);
  }  // blocked overhead and not held: stay as we are until the head is clear

  GameObject& body = Owner();
  if (Camera* camera = mainCamera.Get()) {
    GameObject& eye = camera->Owner();
    const Vector3 target = body.Position() + Vector3(0, cameraHeight_, 0);
    // Covers a share of the remaining gap: with dt 0.01 s that is 6%, so rising from a crouch
    // starts with 0.036 of the 0.6 m.
    const Vector3 next = Lerp(eye.Position(), target, cameraFollowSpeed_ * dt);
    // Caught up: the place it has is written again only if it moved.
    const Vector3 local = eye.Parent() ? eye.Parent()->InverseTransformPoint(next) : next;
    if (local != eye.LocalPosition()) eye.SetLocalPosition(local);
  }

  Vector3 horizontal =
      body.TransformDirection(Vector3(horizontalInput_, 0, verticalInput_)) * movementSpeed;
  // Full input on both axes would give 14.1 at a speed of 10; it is cut back to 10. Shorter
  // vectors pass unchanged, so a half-pushed stick still walks slowly.
  if (horizontal.Length() > movementSpeed) horizontal = horizontal.Normalized() * movementSpeed;
  // Only x and z are replaced. The y part carries over from frame to frame, which is how gravity
  // builds up a fall.
  moveVelocity_.x = horizontal.x;
  moveVelocity_.z = horizontal.z;

  moveVelocity_.y -= gravity * dt;
  // Resting on the floor the fall speed would grow for as long as we stand; keep it small so
  // that stepping off an edge starts a fall from rest, not at hundreds of metres per second.
  if (isGroudned() && moveVelocity_.y < kGroundedFallSpeed) moveVelocity_.y = kGroundedFallSpeed;

  if (CharacterController* controller = characterController_.Get())
    controller->Move(moveVelocity_ * dt);
}

// Exact comparison works for the camera height because it is assigned from the same constant, not
// eased; the easing happens on the camera object.
bool PlayerController::Standing() const {
  const CharacterController* controller = characterController_.Get();
  return cameraHeight_ == kStandingCamera &&
         (!controller || controller->Height() == kStandingHeight);
}

bool PlayerController::CanStandUp() const {
  const Camera* camera = mainCamera.Get();
  PhysicsWorld* physics = GetWorld().GetService<PhysicsWorld>();
  // With nothing to measure from or to ask, standing up is allowed, so the player cannot get stuck
  // in a crouch.
  if (!camera || !physics) return true;
  // Measured from the eye's present place, so the box rises with the camera while that is still
  // easing.
  const Vector3 centre = camera->Owner().Position() + crouchCameraPos;
  // CheckBox takes half sizes, hence the division. The box stays aligned with the world's axes
  // whichever way the body faces, and triggers overhead do not block.
  return !physics->CheckBox(centre, GizmosScale / 2, Quaternion::Identity(), crouchLayerMask,
                            QueryTriggers::Ignore);
}

void PlayerController::SetControllerHeight(float height) {
  CharacterController* controller = characterController_.Get();
  // Crouch calls this every frame while held; an unchanged height ends here.
  if (!controller || controller->Height() == height) return;
  controller->SetHeight(height);
  const Vector3 c = controller->Center();
  // Shifts the centre so the feet stay put. Crouched at 0.8 the centre is (0.8 - 2) * 0.5 = -0.6
  // and the bottom -0.6 - 0.4 = -1, the same as standing, where the centre is 0 and half the
  // height is 1.
  controller->SetCenter(height >= kStandingHeight
                            ? Vector3()
                            : Vector3(c.x, (crouchValue - kStandingHeight) * 0.5f, c.z));
}

bool PlayerController::isGroudned() const {
  const CharacterController* controller = characterController_.Get();
  return controller && controller->IsGrounded();
}

void PlayerController::LockCursor(bool b) {
  Input& input = GetWorld().input;
  input.SetCursorVisible(b);
  input.SetCursorLocked(!b);
}

//---- Look ----------------------------------------------------------------------------------------

void PlayerController::SetCameraPitch(float pitch) {
  // Writing yaw and roll as zero levels the camera sideways as well; Teleport and Turn both rely
  // on that.
  cameraEuler_ = Vector3(pitch, 0, 0);
  if (Camera* camera = mainCamera.Get()) camera->Owner().SetLocalEulerAngles(cameraEuler_);
}

void PlayerController::UpdateLook(float dt, float lowerYaw, float upperYaw) {
  const Input& input = GetWorld().input;
  const Vector2 padLook = input.PadLook(dt);  // its own sensitivity, already in degrees
  mouseX_ = input.GetAxis("Mouse X") * mouseSensitivity + padLook.x;
  // The inversion covers the sum, so it applies to mouse and pad alike.
  mouseY_ = (input.GetAxis("Mouse Y") * mouseSensitivity + padLook.y) * (invertLook ? -1.0f : 1.0f);
  // Uses the strafe input UpdateMovement stored this frame: full right gives a roll of -2 degrees,
  // full left +2.
  tiltEuler_ = Vector3(0, 0, -kStrafeLean * horizontalInput_);
  if (!LookAtRest()) Turn(dt, lowerYaw, upperYaw);

  Camera* camera = mainCamera.Get();
  // Decided at the press and kept until the next one: a press begun with an item in hand does not
  // turn into a zoom when the item leaves the hand while the button is still held.
  if (input.GetActionDown(InputAction::DropZoom)) zoomBlocked_ = hasGrabObj();
  if (hasGrabObj() || zoomBlocked_)
    targetFov_ = fieldOfView_;
  else
    targetFov_ = input.GetAction(InputAction::DropZoom) ? ZoomFov() : fieldOfView_;
  // At the default rate and dt 0.01 s a fifth of the gap closes per frame: 10 degrees away becomes
  // 8, then 6.4.
  if (camera) camera->fieldOfView = Lerp(camera->fieldOfView, targetFov_, dt * zoomSpeed);
}

// Compares with the exact poses Turn stored, so a teleport, an aim or other code that changes one
// of them makes Turn run again.
bool PlayerController::LookAtRest() const {
  if (!lookRest_.valid || mouseX_ != 0 || mouseY_ != 0 || lookRest_.tilt != tiltEuler_)
    return false;
  const Camera* camera = mainCamera.Get();
  const GameObject* recoil = recoilObj.Get();
  return Owner().LocalRotation() == lookRest_.body &&
         (!camera || camera->Owner().LocalRotation() == lookRest_.eye) &&
         (!recoil || recoil->LocalRotation() == lookRest_.lean);
}

void PlayerController::Turn(float dt, float lowerYaw, float upperYaw) {
  Camera* camera = mainCamera.Get();
  GameObject* recoil = recoilObj.Get();
  GameObject& body = Owner();
  // Taken before the limit below can zero mouseY_, so pushing against the limit does not pass for
  // no input.
  const bool still = mouseX_ == 0 && mouseY_ == 0;
  const LookRest before{false, tiltEuler_, body.LocalRotation(),
                        camera ? camera->Owner().LocalRotation() : Quaternion(),
                        recoil ? recoil->LocalRotation() : Quaternion()};
  // Checked before this frame's turn: a fast flick may pass the limit for one frame.
  float pitch = camera ? SignedAngle(camera->Owner().LocalEulerAngles().x) : 0;
  // From 84 degrees a flick of 5 downwards reaches 89; the next frame sets 85 and drops further
  // downward input, while upward input still passes.
  if (pitch > kPitchLimit) {
    pitch = kPitchLimit;
    if (mouseY_ < 0) mouseY_ = 0;
  } else if (pitch < -kPitchLimit) {
    pitch = -kPitchLimit;
    if (mouseY_ > 0) mouseY_ = 0;
  }
  SetCameraPitch(pitch);

  if (recoil) {
    // Moves by at most a fixed step per frame, so the lean builds and fades at a steady rate.
    recoil->SetLocalRotation(
        RotateTowards(recoil->LocalRotation(), Quaternion::Euler(tiltEuler_), tiltSpeed_ * dt));
  }
  if (camera) {
    GameObject& eye = camera->Owner();
    // Positive pitch looks down, so the sign is turned to make positive mouseY_ look up. Applied
    // after SetCameraPitch, which would otherwise overwrite it.
    eye.SetLocalRotation(eye.LocalRotation() * Quaternion::AngleAxis(-mouseY_, Vector3::Right()));
  }

  body.SetLocalRotation(body.LocalRotation() * Quaternion::AngleAxis(mouseX_, Vector3::Up()));
  const Vector3 e = body.LocalEulerAngles();
  bodyEuler_ =
      Vector3(SignedAngle(e.x), Clamp(SignedAngle(e.y), lowerYaw, upperYaw), SignedAngle(e.z));
  body.SetLocalEulerAngles(bodyEuler_);

  // Turned by nothing and every pose written back as it was, bit for bit: the next look with
  // no turn would write these same poses again.
  lookRest_ = before;
  // A lean still on its way to tiltEuler_ fails the last comparison, so Turn keeps running until
  // it has arrived.
  lookRest_.valid = still && body.LocalRotation() == before.body &&
                    (!camera || camera->Owner().LocalRotation() == before.eye) &&
                    (!recoil || recoil->LocalRotation() == before.lean);
}

void PlayerController::SetFieldOfView(float degrees) {
  // A NaN stored here would spread through the easing in UpdateLook and stay in the camera's
  // angle.
  if (!std::isfinite(degrees)) return;
  fieldOfView_ = Clamp(degrees, kMinFov, kMaxFov);
  if (focusRoutine_.IsRunning()) return;  // the focus owns the angle until it lands
  // Target and camera are set together, so the new angle shows without easing; a zoom still held
  // narrows it again from the next look.
  targetFov_ = fieldOfView_;
  if (Camera* camera = mainCamera.Get()) camera->fieldOfView = fieldOfView_;
}

//---- Footsteps -----------------------------------------------------------------------------------

void PlayerController::UpdateFootsteps() {
  AudioSource* steps = stepsAudio.Get();
  if (!steps) return;
  const CharacterController* controller = characterController_.Get();
  const float speed = controller ? controller->Velocity().Length() : 0;
  // At 0.8 m/s the volume is 0.25; from 1.6 m/s up it stays at the cap of 0.5.
  steps->volume = std::min(speed / kStepFullSpeed, kStepMaxVolume);

  // What lies under the feet is looked at again when they have moved.
  const GameObject* box = stepCube.Get();
  PhysicsWorld* physics = GetWorld().GetService<PhysicsWorld>();
  if (box && physics) {
    const Vector3 at = box->Position();
    const Quaternion turn = box->Rotation();
    if (!feet_.looked || at != feet_.at || turn != feet_.turn)
      feet_ = {
          at, turn, true,
          physics->CheckBox(at, box->LocalScale() / 2, turn, playerMask, QueryTriggers::Ignore)};
  } else {
    // Without a step box or physics the tile clip is chosen, and the cleared record forces a fresh
    // query once both are there.
    feet_ = {};
  }
  const Asset<AudioClip>& wanted = feet_.onMetal ? walkMetal : walkTile;
  // Set and started only on a change of surface, so a clip already playing is not started again
  // every frame.
  if (steps->clip.name != wanted.name) {
    steps->clip = wanted;
    steps->Play();
  }
}

//---- Automation ----------------------------------------------------------------------------------

void PlayerController::Teleport(Vector3 position, float yaw) {
  Owner().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
  // Drops any fall speed built up before, which would otherwise carry on at the new place.
  moveVelocity_ = Vector3();
  SetCameraPitch(0);
  if (Camera* camera = mainCamera.Get())
    camera->Owner().SetPosition(position + Vector3(0, cameraHeight_, 0));
}

void PlayerController::AimAt(Vector3 point) {
  const Camera* camera = mainCamera.Get();
  const Vector3 eye = camera ? camera->Owner().Position() : Owner().Position();
  const Vector3 d = point - eye;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  // Yaw 0 faces +z: an offset of (1, 0, 1) gives 45 degrees. For a point straight above or below
  // there is no heading to derive, so the body keeps its own.
  if (flat > kEpsilon) Owner().SetLocalEulerAngles(Vector3(0, std::atan2(d.x, d.z) * kRad2Deg, 0));
  // Positive pitch looks down.
  SetCameraPitch(-std::atan2(d.y, flat) * kRad2Deg);
}

}  // namespace diner
