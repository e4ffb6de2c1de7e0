// Scripted focus: the view turned onto a target by a routine, and direct placement.
#include <optional>

#include "platform/core/eased_motion.h"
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
  focusTarget_ = targetFocus;
  focusRoutine_.Stop();
  focusRoutine_ = StartRoutine(FocusViewRoutine(targetFocus));
}

void PlayerController::FocusAndRelease(GameObject* targetFocus, float speed) {
  if (!targetFocus) return;
  focusTarget_ = targetFocus;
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
  // Taken when the motion starts, as the routine may be refused.
  std::optional<FocusPose> pose;
  float fovStart = 0, fovEnd = 0;
  auto step = [this, target, pose, fovStart, fovEnd](float t) mutable {
    Camera* camera = mainCamera.Get();
    GameObject* eye = camera ? &camera->Owner() : nullptr;
    if (!pose) {
      pose.emplace(Owner(), eye, target->Position());
      fovStart = targetFov_;
      fovEnd = ZoomFov();  // a choice made during the motion waits for its end
    }
    pose->Apply(Owner(), eye, t);
    targetFov_ = t < 1 ? fovStart + Clamp01(t) * (fovEnd - fovStart) : fovEnd;
    if (camera) camera->fieldOfView = targetFov_;
    return true;
  };
  return EasedMotion(GetWorld(), kFocusViewTime, std::move(step));
}

Routine PlayerController::FocusAndReleaseRoutine(Ref<GameObject> target, float duration) {
  std::optional<FocusPose> pose;
  auto step = [this, target, pose](float t) mutable {
    Camera* camera = mainCamera.Get();
    GameObject* eye = camera ? &camera->Owner() : nullptr;
    if (!pose) {
      // The player's own input waits until the view has landed.
      blockGlobal = true;
      pose.emplace(Owner(), eye, target->Position());
    }
    pose->Apply(Owner(), eye, t);
    if (camera) targetFov_ = camera->fieldOfView;
    return true;
  };
  return EasedMotion(GetWorld(), duration, std::move(step), [] { blockGlobal = false; });
}

}  // namespace diner
