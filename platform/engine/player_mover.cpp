/*
 * Keeps the list of registered movers and passes each request along it from newest to oldest until
 * one returns true. TransformPlayerMover comes last and accepts any player, so a request no
 * registered mover takes still has an effect.
 */
#include "platform/engine/player_mover.h"

#include <cmath>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace diner {
namespace {

// A function-local static is built on first use, so movers registered from other source files
// during static initialisation find the list ready, whatever order those files run in.
std::vector<std::unique_ptr<PlayerMover>>& Movers() {
  static std::vector<std::unique_ptr<PlayerMover>> movers;
  return movers;
}

constexpr float kDegrees = 57.29577951308232f;

}  // namespace

bool PlayerMovers::Register(std::unique_ptr<PlayerMover> mover) {
  Movers().push_back(std::move(mover));
  return true;
}

bool PlayerMovers::Teleport(GameObject& player, Vector3 position, std::optional<float> yaw) {
  auto& movers = Movers();
  for (auto it = movers.rbegin(); it != movers.rend(); ++it)
    if ((*it)->Teleport(player, position, yaw)) return true;
  return TransformPlayerMover().Teleport(player, position, yaw);
}

bool PlayerMovers::Aim(GameObject& player, Vector3 target) {
  auto& movers = Movers();
  for (auto it = movers.rbegin(); it != movers.rend(); ++it)
    if ((*it)->Aim(player, target)) return true;
  return TransformPlayerMover().Aim(player, target);
}

GameObject* TransformPlayerMover::ViewObject(GameObject& player) {
  for (const auto& child : player.Children())
    if (child->GetComponent("Camera")) return child.get();
  return player.ChildCount() > 0 ? player.Child(0) : nullptr;
}

bool TransformPlayerMover::Teleport(GameObject& player, Vector3 position,
                                    std::optional<float> yaw) {
  player.SetPosition(position);
  if (yaw) player.SetRotation(Quaternion::Euler(0, *yaw, 0));
  return true;
}

bool TransformPlayerMover::Aim(GameObject& player, Vector3 target) {
  GameObject* view = ViewObject(player);
  // Aiming starts from the view's world position, as it stands before the body turns.
  const Vector3 eye = view ? view->Position() : player.Position();
  const Vector3 d = target - eye;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  if (flat < 1e-6f && std::fabs(d.y) < 1e-6f) return true;  // already there
  // Yaw 0 faces +z. For d = (1, 1, 0) the yaw is 90 and flat is 1, which gives a pitch of -45,
  // looking up.
  const float yaw = std::atan2(d.x, d.z) * kDegrees;
  // Positive pitch looks down.
  const float pitch = -std::atan2(d.y, flat) * kDegrees;
  // The body takes only yaw, in world space; the view adds pitch in local space and so inherits
  // the yaw.
  player.SetRotation(Quaternion::Euler(0, yaw, 0));
  if (view) view->SetLocalRotation(Quaternion::Euler(pitch, 0, 0));
  return true;
}

}  // namespace diner
