// A scrolling viewport: shows a window onto its content (a child that is usually taller than
// the view), clips it to the view, and scrolls it by dragging. The position is kept as a
// fraction, so a log held at the bottom stays at the bottom as lines are added.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace diner {

class ScrollView : public Component, public PointerHandler {
  DINER_COMPONENT(ScrollView)

 public:
  Ref<RectTransform> content;  // the scrolled child; its height decides how far it scrolls
  bool vertical = true;        // dragging scrolls vertically
  bool clip = true;            // hide what lies outside the view
  float wheelStep = 60;        // canvas units one wheel notch scrolls while the pointer is over it

  // 0 shows the bottom of the content, 1 its top (content that fits the view sits at its top).
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float p);
  // How far the content reaches past the view, canvas units (0 when it fits).
  float HiddenHeight() const;
  // Moves the content to match the position; the service calls it every frame after layout.
  void ApplyPosition();

  void OnDrag(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
  void Update() override;  // the mouse wheel, while the pointer is over the view
  void OnDisable() override { hovered_ = false; }

 private:
  float position_ = 1;  // 0 bottom .. 1 top
  bool hovered_ = false;
};

}  // namespace diner
