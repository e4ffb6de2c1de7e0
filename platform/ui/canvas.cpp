/*
 * Derives one scale from the window and reference sizes and uses it for the canvas rectangle and
 * both point conversions. Nothing is cached, so a resize counts at the next call.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(Canvas) {
  type.Base<Component>()
      .Field("referenceWidth", &Canvas::referenceWidth)
      .Field("referenceHeight", &Canvas::referenceHeight)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortOrder", &Canvas::sortOrder)
      .State("scaleFactor", &Canvas::ScaleFactor);
}

float Canvas::ScaleFactor() const {
  const Screen& screen = GetWorld().screen;
  const float w = static_cast<float>(std::max(1, screen.Width()));
  const float h = static_cast<float>(std::max(1, screen.Height()));
  const float refW = std::max(1.0f, referenceWidth), refH = std::max(1.0f, referenceHeight);
  // Blend in log space, so halving one side and doubling the other cancel out.
  const float logW = std::log2(w / refW), logH = std::log2(h / refH);
  // With 1920x1080 as reference, a 3840x1080 window and a match of 0.5, the logs are 1 and 0, and
  // 2^0.5 gives about 1.41.
  return std::exp2(LerpUnclamped(logW, logH, Clamp01(matchWidthOrHeight)));
}

UiRect Canvas::Rect() const {
  const Screen& screen = GetWorld().screen;
  const float scale = ScaleFactor();
  return {0, 0, static_cast<float>(screen.Width()) / scale,
          static_cast<float>(screen.Height()) / scale};
}

Vector2 Canvas::WindowToCanvas(Vector2 pixels) const {
  const float scale = ScaleFactor();
  // y is flipped in pixels before scaling: in a window 2160 high at scale 2, pixel y 0 becomes
  // canvas y 1080.
  return {pixels.x / scale, (static_cast<float>(GetWorld().screen.Height()) - pixels.y) / scale};
}

Vector2 Canvas::CanvasToWindow(Vector2 units) const {
  const float scale = ScaleFactor();
  return {units.x * scale, static_cast<float>(GetWorld().screen.Height()) - units.y * scale};
}

}  // namespace diner
