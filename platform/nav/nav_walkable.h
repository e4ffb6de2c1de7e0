// Marks what the nav-mesh is baked from. Every non-trigger collider on this object and its
// children becomes walkable ground (walkable true) or an obstacle that walkers go around
// (walkable false). Static colliders without a mark are obstacles too; triggers, bodies,
// characters and walkers (anything under a NavMeshAgent) are left out.
#pragma once

#include "platform/core/component.h"

namespace diner {

class NavWalkable final : public Component {
  DINER_COMPONENT(NavWalkable)

 public:
  bool walkable = true;  // ground to walk on; false: an obstacle cut out of the mesh
};

}  // namespace diner
