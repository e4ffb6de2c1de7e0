/*
 * Overlap runs from the larger lower edges to the smaller upper ones; a gap (2 - 5 = -3) clamps to
 * 0.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

namespace diner {

UiRect UiRect::Intersect(const UiRect& o) const {
  const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace diner
