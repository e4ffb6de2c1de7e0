// Scripted focus: the view turned onto a target by a routine, and direct placement.
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "player/player_controller.h"

namespace diner {

namespace {

constexpr float kFocusViewTime = 0.38f;

// The body only ever turns about the vertical.
void LevelBody(GameObject& body) {
  body.SetLocalEulerAngles(Vector3(0, body.LocalEulerAngles().y, 0));
}
// The camera only ever pitches under the body.
void LevelCamera(GameObject& eye) {
  eye.SetLocalEulerAngles(Vector3(eye.LocalEulerAngles().x, 0, 0));
}

// Start and target world rotations of body and camera for one focus.
struct FocusPose {
  Quaternion bodyStart, bodyTarget, eyeStart, eyeTarget;

  FocusPose(GameObject& body, GameObject* eye, Vector3 target) {
    bodyStart = body.Rotation();
    bodyTarget = Quaternion::LookRotation(target - body.Position(), Vector3::Up());
    LevelBody(body);
    if (eye) {
      eyeStart = eye->Rotation();
      eyeTarget = Quaternion::LookRotation(target - eye->Position(), Vector3::Up());
    }
  }
  void Apply(GameObject& body, GameObject* eye, float t) const {
    body.SetRotation(Lerp(bodyStart, bodyTarget, t));
    LevelBody(body);
    if (eye) {
      eye->SetRotation(Lerp(eyeStart, eyeTarget, t));
      LevelCamera(*eye);
    }
  }
};

}  // namespace

void PlayerController::FocusViewOn(GameObject* targetFocus) {
  if (!targetFocus) return;
  focusRoutine_.Stop();
  focusRoutine_ = StartRoutine(FocusViewRoutine(targetFocus));
}

void PlayerController::FocusAndRelease(GameObject* targetFocus, float speed) {
  if (!targetFocus) return;
  focusRoutine_.Stop();
  focusRoutine_ = StartRoutine(FocusAndReleaseRoutine(targetFocus, speed));
}

void PlayerController::ForceStopFocus() {
  focusRoutine_.Stop();
}

void PlayerController::MoveAndRotateTo(GameObject* newPos) {
  if (!newPos) return;
  Owner().SetPositionAndRotation(newPos->Position(), newPos->Rotation());
  if (Camera* camera = mainCamera.Get()) camera->Owner().SetLocalEulerAngles(Vector3());
}

Routine PlayerController::FocusViewRoutine(Ref<GameObject> target) {
  GameObject& body = Owner();
  Camera* camera = mainCamera.Get();
  GameObject* eye = camera ? &camera->Owner() : nullptr;
  const FocusPose pose(body, eye, target->Position());
  const float fovStart = targetFov_;
  float elapsed = 0;
  while (elapsed <= kFocusViewTime) {
    const float t = elapsed / kFocusViewTime;
    camera = mainCamera.Get();
    eye = camera ? &camera->Owner() : nullptr;
    pose.Apply(body, eye, t);
    targetFov_ = fovStart + Clamp01(t) * (kZoomFov - fovStart);
    if (camera) camera->fieldOfView = targetFov_;
    elapsed += GetWorld().time.deltaTime;
    co_await NextFrame();
  }
  camera = mainCamera.Get();
  eye = camera ? &camera->Owner() : nullptr;
  targetFov_ = kZoomFov;
  if (camera) camera->fieldOfView = kZoomFov;
  pose.Apply(body, eye, 1);
}

Routine PlayerController::FocusAndReleaseRoutine(Ref<GameObject> target, float duration) {
  blockGlobal = true;
  GameObject& body = Owner();
  Camera* camera = mainCamera.Get();
  GameObject* eye = camera ? &camera->Owner() : nullptr;
  const FocusPose pose(body, eye, target->Position());
  float elapsed = 0;
  while (elapsed <= duration) {
    // A zero or negative duration would divide by zero: it lands at once instead.
    const float t = duration > 0 ? elapsed / duration : 1;
    camera = mainCamera.Get();
    eye = camera ? &camera->Owner() : nullptr;
    pose.Apply(body, eye, t);
    if (camera) targetFov_ = camera->fieldOfView;
    elapsed += GetWorld().time.deltaTime;
    co_await NextFrame();
  }
  camera = mainCamera.Get();
  eye = camera ? &camera->Owner() : nullptr;
  if (camera) targetFov_ = camera->fieldOfView;
  pose.Apply(body, eye, 1);
  blockGlobal = false;
}

}  // namespace diner
