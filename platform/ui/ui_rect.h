// A rectangle of the interface in canvas units: x right, y up, from the canvas's bottom-left.
#pragma once

#include "platform/core/math.h"

namespace diner {

struct UiRect {
  float x = 0, y = 0;           // bottom-left corner
  float width = 0, height = 0;  // never negative once laid out

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included, so a zero-sized rectangle still holds its own corner.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
  // The overlap of two rectangles; zero-sized when they do not meet.
  UiRect Intersect(const UiRect& o) const;
  bool operator==(const UiRect&) const = default;
};

}  // namespace diner
