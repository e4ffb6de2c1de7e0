// A world-space axis-aligned box, as colliders report their extent.
#pragma once

#include "platform/core/math.h"

namespace diner {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size on each axis

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0f; }
  bool Contains(Vector3 p) const {
    const Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }
};

}  // namespace diner
