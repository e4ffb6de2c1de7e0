/*
 * Checks the camera's view on each update and raises one reaction when both the view test and the
 * gates pass. Update picks SelfTest or MarkerTest, and both hand over to InvokeReaction, which
 * applies the distance and box gates. Only a full pass sets triggered and disables the component,
 * so a failed gate just means another try on the next update.
 */
#include "story/jump_scare_object.h"

#include "game/game_manager.h"
#include "game/reaction_controller.h"
#include "platform/core/type_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "player/player_controller.h"

namespace diner {

DINER_REGISTER(JumpScareObject) {
  type.Base<Component>()
      .Field("reactionName", &JumpScareObject::reactionName)
      .Field("needsToBeClose", &JumpScareObject::needsToBeClose)
      .Field("closeDistance", &JumpScareObject::closeDistance)
      .Field("checkPointColliders", &JumpScareObject::checkPointColliders)
      .Field("reversed", &JumpScareObject::reversed)
      .Field("hasToBeInTheBox", &JumpScareObject::hasToBeInTheBox)
      .Field("boxOffset", &JumpScareObject::boxOffset)
      .Field("boxSize", &JumpScareObject::boxSize)
      .Field("points", &JumpScareObject::points)
      .State("triggered", &JumpScareObject::triggered)
      .Operation("InvokeReaction", &JumpScareObject::InvokeReaction);
}

namespace {

const Camera* PlayerCamera() {
  const PlayerController* player = PlayerController::instance.Get();
  return player ? player->mainCamera.Get() : nullptr;
}

}  // namespace

bool JumpScareObject::InView(const Camera& camera, Vector3 position) {
  const Vector3 v = camera.WorldToViewportPoint(position);
  // The depth check matters because a point behind the camera can also project into the 0 to 1
  // range.
  return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z > 0;
}

// Takes the first hit that is not passed over and asks whether it is the target itself. A target
// that no ray can hit is therefore never in sight, and open space counts as not seen. When the
// target is the scare itself, a hit on one of its child objects blocks the view, as children are
// passed over only for markers.
bool JumpScareObject::LineOfSight(const Camera& camera, const GameObject& target) const {
  const PlayerController* player = PlayerController::instance.Get();
  const bool marker = &target != &Owner();
  // The target answers for itself even when it hangs under the scare (a marker on its head).
  auto passedOver = [&](const GameObject& hit) {
    if (&hit == &target) return false;
    if (player && hit.IsChildOf(player->Owner())) return true;
    return marker && hit.IsChildOf(Owner());
  };
  const Vector3 origin = camera.Owner().Position();
  const Vector3 direction = target.Position() - origin;
  PhysicsWorld& physics = PhysicsWorld::Of(GetWorld());
  const RaycastHit first = physics.Raycast(origin, direction);
  if (!first) return false;
  if (!passedOver(*first.gameObject)) return first.gameObject == &target;
  // Rare: the first hit is the player or the scare; look past it.
  for (const RaycastHit& hit : physics.RaycastAll(origin, direction))
    if (!passedOver(*hit.gameObject)) return hit.gameObject == &target;
  return false;
}

void JumpScareObject::Update() {
  if (triggered) return;
  const Camera* camera = PlayerCamera();
  if (!camera) return;
  // Reversed is tested before the empty list, so a reversed scare without markers gets
  // MarkerTest's special case and not SelfTest, which also asks for a clear line.
  if (reversed) {
    MarkerTest(*camera, false);
  } else if (points.empty()) {
    SelfTest(*camera);
  } else {
    MarkerTest(*camera, true);
  }
}

void JumpScareObject::SelfTest(const Camera& camera) {
  if (InView(camera, Owner().Position()) && LineOfSight(camera, Owner())) InvokeReaction(true);
}

// One visible marker is enough to make seen true. With one of three in view, the normal mode fires
// and the reversed mode waits until none is seen. Markers that no longer exist count as unseen.
void JumpScareObject::MarkerTest(const Camera& camera, bool wantSeen) {
  if (points.empty()) {
    // Reversed without markers: its own position in view is enough, no line of sight.
    if (InView(camera, Owner().Position())) InvokeReaction(true);
    return;
  }
  bool seen = false;
  for (const Ref<GameObject>& entry : points) {
    const GameObject* point = entry.Get();
    if (!point || !InView(camera, point->Position())) continue;
    if (!checkPointColliders || LineOfSight(camera, *point)) seen = true;
  }
  if (seen == wantSeen) InvokeReaction(true);
}

// Also registered as an operation: an authored call skips the view tests but still has to pass the
// gates. A missing player fails the distance gate.
void JumpScareObject::InvokeReaction(bool /*invokeReaction*/) {
  const PlayerController* player = PlayerController::instance.Get();
  const Vector3 position = Owner().Position();
  if (needsToBeClose && (!player || Distance(position, player->Owner().Position()) > closeDistance))
    return;
  if (hasToBeInTheBox) {
    const GameManager* game = GameManager::instance.Get();
    const LayerMask mask = game ? game->playerMask : LayerMask();
    // The box is given by its half size, so a boxSize of 4 reaches 2 metres either side of the
    // centre. It does not turn with the object.
    if (!PhysicsWorld::Of(GetWorld())
             .CheckBox(position + boxOffset, boxSize / 2, Quaternion::Identity(), mask))
      return;
  }
  RaiseReaction(reactionName);
  triggered = true;
  SetEnabled(false);
}

}  // namespace diner
