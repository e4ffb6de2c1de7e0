#include "app/player_mover.h"

#include <cmath>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "player/player_controller.h"

namespace diner {
namespace {

constexpr float kDegrees = 57.29577951308232f;

// The object that pitches: the first child with a Camera, else the first child; null when the
// player has no children.
GameObject* ViewObject(GameObject& player) {
  for (const auto& child : player.Children())
    if (child->GetComponent("Camera")) return child.get();
  return player.ChildCount() > 0 ? player.Child(0) : nullptr;
}

}  // namespace

void TeleportPlayer(GameObject& player, Vector3 position, std::optional<float> yaw) {
  if (auto* controller = player.GetComponent<PlayerController>()) {
    controller->Teleport(position, yaw.value_or(player.EulerAngles().y));
    return;
  }
  player.SetPosition(position);
  if (yaw) player.SetRotation(Quaternion::Euler(0, *yaw, 0));
}

void AimPlayer(GameObject& player, Vector3 target) {
  if (auto* controller = player.GetComponent<PlayerController>()) {
    controller->AimAt(target);
    return;
  }
  GameObject* view = ViewObject(player);
  const Vector3 eye = view ? view->Position() : player.Position();
  const Vector3 d = target - eye;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  if (flat < 1e-6f && std::fabs(d.y) < 1e-6f) return;  // already there
  const float yaw = std::atan2(d.x, d.z) * kDegrees;
  // Positive pitch looks down.
  const float pitch = -std::atan2(d.y, flat) * kDegrees;
  player.SetRotation(Quaternion::Euler(0, yaw, 0));
  if (view) view->SetLocalRotation(Quaternion::Euler(pitch, 0, 0));
}

}  // namespace diner
