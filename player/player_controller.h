// PlayerController: the first-person player. One component on the body, beside its capsule
// character controller. Each frame it bobs the head, walks, looks, drives the hand (ray,
// hover, press, hold, throw) and picks the step sound; scripted focus turns the view.
#pragma once

#include <string>

#include "game/settings_table.h"
#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/layer_mask.h"
#include "platform/core/math.h"
#include "platform/core/published_component.h"
#include "platform/core/routine.h"

namespace diner {

struct AudioClip;
class AudioSource;
class Camera;
class CharacterController;
class GrabObject;
class Interactable;
struct RaycastHit;

class PlayerController : public PublishedComponent<PlayerController> {
  DINER_COMPONENT(PlayerController)

 public:
  // While true the per-frame update only silences the steps. True at program start; the
  // screens, dialogs and focus-and-release set and clear it.
  static inline bool blockGlobal = true;

  //---- Authored: body, view and steps ------------------------------------------------------------
  Ref<Camera> mainCamera;       // first-person camera; hangs under the body
  Ref<GameObject> recoilObj;    // bobs (local height) and leans (local roll)
  Asset<AudioClip> walkMetal;   // step clip on a playerMask surface
  Asset<AudioClip> walkTile;    // step clip elsewhere
  Ref<AudioSource> stepsAudio;  // looping step source; clip and volume set here
  float mouseSensitivity = setting::kSensitivity.defaultValue;  // degrees per unit of look axis
  bool invertLook = false;              // moving the pointer up looks down (a player setting)
  float movementSpeed = 10;             // walking speed, m/s
  float jumpSpeed = 7.5f;               // not read: Space does nothing under a diner ceiling
  float gravity = 9.81f;                // downward acceleration, m/s^2
  float zoomSpeed = 20;                 // field-of-view easing rate, 1/s
  Vector3 crouchCameraPos{0, 0.2f, 0};  // head box centre above the camera, metres
  LayerMask crouchLayerMask;            // layers that keep the player from standing up
  Vector3 GizmosScale;                  // full size of the head box, metres
  float crouchValue = 0.8f;             // capsule height while crouched, metres
  float walkingBobbingSpeed = 14;       // bob phase rate, rad/s; also the settle rate at rest
  float bobbingAmount = 0.05f;          // bob amplitude, metres
  Ref<GameObject> stepCube;             // step box: position = centre, local scale = size
  LayerMask playerMask;                 // layers under the step box that select walkMetal

  //---- Authored: the hand ------------------------------------------------------------------------
  Ref<GameObject> grabHolder;  // hold point in front of the view, under the camera
  LayerMask
      interactableMask;  // layers the interaction ray hits (must hold Interactable and Highlighted)
  LayerMask pointMask;   // layers the pointer ray hits
  float interactableRange = 5;  // declared; the ray's reach is the fixed kRayReach

  // Raised after an item has been taken into the hand; stations subscribe.
  Event<GrabObject&> onGrabObjEquip;
  // What the player points at and holds, for the overlay to show (the interface listens): the
  // hover label's text, whether it shows, the lowest point of the hovered item on screen (as
  // a share of the viewport's height), and the hand's hints (an item is held; it is a
  // bottle, so the use key does something).
  Event<const std::string&> hoverLabelText;
  Event<bool> hoverLabelShown;
  Event<float> hoverLabelBottom;
  Event<bool, bool> handHints;

  static constexpr float kRayReach = 2.4f;    // interaction ray, metres
  static constexpr float kPointReach = 2.0f;  // pointer ray, metres
  static constexpr float kStandingHeight = 2.0f;
  static constexpr float kStandingCamera = 0.6f;
  // The view angle at rest unless the player chose one, and the range to choose from (degrees).
  static constexpr float kNormalFov = setting::kFieldOfView.defaultValue;
  static constexpr float kZoomFov = 50;  // the zoom at kNormalFov; it scales with the choice
  static constexpr float kMinFov = setting::kFieldOfView.lo;
  static constexpr float kMaxFov = setting::kFieldOfView.hi;
  static constexpr float kPitchLimit = 85;
  // While grounded the stored vertical speed rests here instead of growing without bound.
  static constexpr float kGroundedFallSpeed = -2.0f;

  //---- Life cycle --------------------------------------------------------------------------------
  void Start() override;
  // Block check, head bob, movement, look, interaction, footsteps.
  void Update() override;

  //---- Movement and look -------------------------------------------------------------------------
  // true: cursor visible and free (menus); false: hidden and locked (play).
  void LockCursor(bool b);
  bool isGroudned() const;
  float GetMouseX() const { return mouseX_; }
  void SetSensitivity(float value) { mouseSensitivity = value; }
  void SetInvertLook(bool b) { invertLook = b; }
  // The player's view angle at rest, clamped to kMinFov..kMaxFov (not finite: ignored). The
  // camera takes it at once unless a focus is turning the view; the look step eases back to
  // it after a focus or a zoom.
  void SetFieldOfView(float degrees);
  float FieldOfView() const { return fieldOfView_; }
  // The right-button zoom and the focus view: the chosen angle narrowed as 60 narrows to 50.
  float ZoomFov() const { return fieldOfView_ * (kZoomFov / kNormalFov); }
  // No collider of crouchLayerMask in the head box. One box query.
  bool CanStandUp() const;
  // Up at full height, camera and capsule.
  bool Standing() const;
  void SetControllerHeight(float height);

  //---- The hand ----------------------------------------------------------------------------------
  // The object of the first collider on the view's centre line within 2.4 m, or null.
  GameObject* ShootRay() const;
  // The hit under the pointer within 2 m (pointMask); an empty record when nothing is hit.
  RaycastHit shootPoint() const;
  // Takes the item into an empty hand and raises onGrabObjEquip; refused when full.
  void EquipGrabObj(GrabObject* tempGrabObj);
  // Sets the item in hand (none to empty it) and updates the overlay's hint.
  void SetGrabObj(GrabObject* tempGrabObj);
  bool hasGrabObj() const;
  GrabObject* getGrabObj() const;
  bool isCurrentGrabObject(const GrabObject* thisGrabObj) const;
  // Refreshes the hover label's text from the hovered object's current name.
  void UpdateHoverName();
  // Un-highlights and forgets the hovered object; the label is left alone.
  void DeactivateHoverObj();
  // The first enabled Interactable on `object`, or null.
  static Interactable* GetActiveInteractable(const GameObject* object);
  Interactable* HoveredInteractable() const;
  Interactable* PressedInteractable() const;

  //---- Focus -------------------------------------------------------------------------------------
  // Turns body and camera onto the target over 0.38 s and zooms to 50; does not block.
  void FocusViewOn(GameObject* targetFocus);
  // Blocks the player, turns onto the target over `speed` s (> 0), then unblocks.
  void FocusAndRelease(GameObject* targetFocus, float speed);
  // Stops the running focus where it is; nothing is restored.
  void ForceStopFocus();
  // Puts the body at newPos's pose and levels the camera. Does not stop a focus.
  void MoveAndRotateTo(GameObject* newPos);
  bool IsFocusing() const { return focusRoutine_.IsRunning(); }
  // The point the last focus turned the view to (a scripted beat shows what it names).
  GameObject* FocusTarget() const { return focusTarget_.Get(); }

  //---- Automation --------------------------------------------------------------------------------
  // Places the body (yaw in degrees) and levels the camera; the automation runner's teleport.
  void Teleport(Vector3 position, float yaw);
  // Turns the body (yaw) and the camera (pitch) onto a point; the automation runner's aim.
  void AimAt(Vector3 point);

  //---- Read-outs ---------------------------------------------------------------------------------
  float TargetFov() const { return targetFov_; }
  float CameraHeight() const { return cameraHeight_; }
  Vector3 MoveVelocity() const { return moveVelocity_; }
  bool ZoomBlocked() const { return zoomBlocked_; }
  float BobBaseHeight() const { return bobBaseHeight_; }
  bool BlockGlobal() const { return blockGlobal; }

 private:
  void UpdateHeadBob(float dt);
  void UpdateMovement(float dt);
  void UpdateLook(float dt, float lowerYaw, float upperYaw);
  // Nothing turns the view and it stands where the last look with no turn left it.
  bool LookAtRest() const;
  // Pitch (held within the limits), lean, eye and body turned by this frame's look.
  void Turn(float dt, float lowerYaw, float upperYaw);
  void UpdateInteraction();
  void UpdateHeldItem(GrabObject& item);
  void UpdateFootsteps();
  void SetCameraPitch(float pitch);
  // Puts the hovered object back on layer 6, hides the label and forgets it.
  void Unhighlight();
  void SetLabelActive(bool b);
  void SetLabelText(const std::string& text);
  // Moves the hover text below the hovered item on screen, so a small item is not covered.
  void PlaceLabel(const Interactable& hovered);
  bool HoverUsable() const;
  Routine FocusViewRoutine(Ref<GameObject> target);
  Routine FocusAndReleaseRoutine(Ref<GameObject> target, float duration);

  Ref<CharacterController> characterController_;
  float bobBaseHeight_ = 0;
  float bobTimer_ = 0;
  float mouseX_ = 0;
  float mouseY_ = 0;
  float cameraFollowSpeed_ = 6;
  float cameraHeight_ = kStandingCamera;
  float targetFov_ = kNormalFov;
  float fieldOfView_ = kNormalFov;  // the player's chosen angle at rest
  float tiltSpeed_ = 8;
  float horizontalInput_ = 0;
  float verticalInput_ = 0;
  Vector3 moveVelocity_;
  Vector3 bodyEuler_;
  Vector3 cameraEuler_;
  Vector3 tiltEuler_;
  bool zoomBlocked_ = false;
  // Where the last look with no turn left the body, the eye and the lean.
  struct LookRest {
    bool valid = false;
    Vector3 tilt;
    Quaternion body, eye, lean;
  } lookRest_;
  // Where the step box was last looked under, and whether it found metal there.
  struct Feet {
    Vector3 at;
    Quaternion turn;
    bool looked = false;
    bool onMetal = false;
  } feet_;

  Ref<GrabObject> currentGrabObj_;
  Ref<Interactable> pressedInteractable_;
  Ref<Interactable> hoveredInteractable_;

  RoutineHandle focusRoutine_;
  Ref<GameObject> focusTarget_;
};

}  // namespace diner
