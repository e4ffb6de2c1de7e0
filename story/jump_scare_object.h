// JumpScareObject: a scare placed in the scene and switched on by authored reactions. Every
// frame while enabled it asks whether the player sees it (or one of its marker points), or in
// the reversed mode whether the player has looked away, and then raises its reaction once;
// the authored actions on that reaction perform the scare. Optional gates ask for the player
// to be close, or to stand inside a box around it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace diner {

class Camera;

class JumpScareObject : public Component {
  DINER_COMPONENT(JumpScareObject)

 public:
  //---- Authored ----------------------------------------------------------------------------------
  std::string reactionName;             // raised when the scare fires
  bool needsToBeClose = false;          // fires only with the player within closeDistance
  float closeDistance = 4;              // metres
  bool checkPointColliders = false;     // a marker counts only with a clear line to its collider
  bool reversed = false;                // fire when the markers are not seen
  bool hasToBeInTheBox = false;         // fires only with the player inside the box
  Vector3 boxOffset;                    // box centre from the object's position, world axes, metres
  Vector3 boxSize = Vector3::One();     // the box's full size along the world axes, metres
  std::vector<Ref<GameObject>> points;  // marker points; may be empty

  // The visibility check.
  void Update() override;
  // The gates, then the reaction. The base ignores its argument.
  virtual void InvokeReaction(bool invokeReaction);

  bool Triggered() const { return triggered; }

  //---- The two tests (public for the benchmarks and tests) ---------------------------------------
  // Viewport x and y in [0, 1] and in front of the camera.
  static bool InView(const Camera& camera, Vector3 position);
  // The first collider on the ray from the camera to `target` is target's own; the player's
  // body, and for a marker the scare's own colliders, do not block it.
  bool LineOfSight(const Camera& camera, const GameObject& target) const;

 protected:
  bool triggered = false;  // fired; no further checks

 private:
  void SelfTest(const Camera& camera);
  void MarkerTest(const Camera& camera, bool wantSeen);
};

}  // namespace diner
