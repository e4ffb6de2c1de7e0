// Simulation settings and the layer collision matrix, read from the "physics" and "layers"
// sections of the project settings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/layer_mask.h"
#include "platform/core/layer_names.h"
#include "platform/core/math.h"

namespace diner {

class ProjectSettings;

// Which layers collide with which: symmetric, all on by default.
class LayerCollisionMatrix {
 public:
  LayerCollisionMatrix() { rows_.fill(kAllLayers.bits); }
  bool Collide(int a, int b) const;
  void Set(int a, int b, bool collide);  // both ways; layers outside 0..31 are ignored
  // The layers that layer `a` collides with.
  LayerMask Row(int a) const { return a >= 0 && a < 32 ? LayerMask(rows_[a]) : LayerMask(); }

 private:
  std::array<uint32_t, 32> rows_{};
};

struct PhysicsSettings {
  float fixedDeltaTime = 0.02f;   // s per step
  Vector3 gravity{0, -9.81f, 0};  // m/s²
  int solverIterations = 10;
  float friction = 0.6f;           // of every collider
  float bounciness = 0;            // restitution of every collider
  float sleepLinearSpeed = 0.05f;  // m/s below which a body may fall asleep
  float sleepAngularSpeed = 0.1f;  // rad/s below which a body may fall asleep
  float sleepTime = 0.5f;          // s of calm before a body sleeps
  LayerCollisionMatrix matrix;
  LayerNames layerNames;

  // Fills the fields found in `settings`; messages about bad values go to `warnings`.
  static PhysicsSettings From(const ProjectSettings& settings, std::vector<std::string>& warnings);
};

}  // namespace diner
