// How automation places and aims the player. The runner finds the object tagged "Player"
// and asks the movers, newest first; the built-in one turns that object (yaw) and its first
// child with a Camera, else its first child (pitch). Player code registers its own mover
// once, from its .cpp, so scripts move the real player:
//
//   class ControllerMover : public PlayerMover { ... };
//   DINER_PLAYER_MOVER(ControllerMover);
#pragma once

#include <memory>
#include <optional>

#include "platform/core/math.h"

namespace diner {

class GameObject;

class PlayerMover {
 public:
  virtual ~PlayerMover() = default;
  // Places `player` at `position` (world space), turned to `yaw` degrees when given.
  // Returns false when this mover does not handle this player; the next one is asked.
  virtual bool Teleport(GameObject& player, Vector3 position, std::optional<float> yaw) = 0;
  // Turns the player's body (yaw) and view (pitch) so that it looks at `target`.
  virtual bool Aim(GameObject& player, Vector3 target) = 0;
};

// The registered movers. Registration happens during static initialisation only.
class PlayerMovers {
 public:
  static bool Register(std::unique_ptr<PlayerMover> mover);
  // Asks the movers newest first, then the built-in one; false only when none can.
  static bool Teleport(GameObject& player, Vector3 position, std::optional<float> yaw);
  static bool Aim(GameObject& player, Vector3 target);
};

// The built-in mover: transforms only, for scenes without a player controller.
class TransformPlayerMover final : public PlayerMover {
 public:
  bool Teleport(GameObject& player, Vector3 position, std::optional<float> yaw) override;
  bool Aim(GameObject& player, Vector3 target) override;
  // The object that pitches: the first child with a Camera, else the first child; null when
  // the player has no children.
  static GameObject* ViewObject(GameObject& player);
};

}  // namespace diner

#define DINER_PLAYER_MOVER(T)                                \
  [[maybe_unused]] static const bool kDinerPlayerMover_##T = \
      ::diner::PlayerMovers::Register(std::make_unique<T>())
