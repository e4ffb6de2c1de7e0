// The root of an interface tree: everything under it is laid out in canvas units scaled from
// a reference resolution, so screens authored for 1920x1080 fit any window.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_rect.h"

namespace diner {

class Canvas : public Component {
  DINER_COMPONENT(Canvas)

 public:
  float referenceWidth = 1920;  // the resolution the screens were authored for, units
  float referenceHeight = 1080;
  float matchWidthOrHeight = 0;  // 0 scales with the window's width, 1 with its height
  int sortOrder = 0;  // canvases with a higher order draw on top and get the pointer first

  // Window pixels per canvas unit for the current window size. Cheap.
  float ScaleFactor() const;
  // The whole window in canvas units (origin bottom-left).
  UiRect Rect() const;
  // Window pixels (from the top-left, y down) to canvas units (from the bottom-left, y up).
  Vector2 WindowToCanvas(Vector2 pixels) const;
  Vector2 CanvasToWindow(Vector2 units) const;
};

}  // namespace diner
