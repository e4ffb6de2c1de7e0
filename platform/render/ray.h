// A half-line in world space: what a camera casts through a screen or viewport point.
#pragma once

#include "platform/core/math.h"

namespace diner {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();  // unit length when made by a camera

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A world-space axis-aligned box (renderer bounds).
struct Aabb {
  Vector3 min;
  Vector3 max;

  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Size() const { return max - min; }
  bool Contains(Vector3 p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
           p.z <= max.z;
  }
  // The box around this one carried by `m`.
  Aabb Transformed(const Matrix4x4& m) const {
    Aabb box{Vector3(1e30f, 1e30f, 1e30f), Vector3(-1e30f, -1e30f, -1e30f)};
    for (int i = 0; i < 8; ++i) {
      const Vector3 corner(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
      const Vector3 w = m.MultiplyPoint3x4(corner);
      box.min = Min(box.min, w);
      box.max = Max(box.max, w);
    }
    return box;
  }
};

}  // namespace diner
