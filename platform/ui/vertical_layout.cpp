#include "platform/ui/vertical_layout.h"

#include "platform/core/type_builder.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace diner {

DINER_REGISTER(VerticalLayout) {
  type.Base<Component>()
      .Field("spacing", &VerticalLayout::spacing)
      .Field("paddingTop", &VerticalLayout::paddingTop)
      .Field("paddingBottom", &VerticalLayout::paddingBottom)
      .Field("paddingLeft", &VerticalLayout::paddingLeft)
      .Field("paddingRight", &VerticalLayout::paddingRight)
      .Field("controlChildWidth", &VerticalLayout::controlChildWidth)
      .Field("labelHeights", &VerticalLayout::labelHeights)
      .Field("fitHeight", &VerticalLayout::fitHeight)
      .Operation("Arrange", &VerticalLayout::Arrange);
}

void VerticalLayout::Arrange() {
  const float innerWidth = std::max(0.0f, ElementRect(Owner()).width - paddingLeft - paddingRight);
  float cursor = paddingTop;  // distance from the own top down to the next child's top
  bool first = true;
  for (const auto& child : Owner().Children()) {
    if (!child->ActiveSelf() || child->IsDestroying()) continue;
    RectTransform* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    if (!first) cursor += spacing;
    first = false;

    rt->anchorMin.y = rt->anchorMax.y = 1;
    rt->pivot.y = 1;
    if (controlChildWidth) {
      rt->anchorMin.x = 0;
      rt->anchorMax.x = 1;
      rt->sizeDelta.x = -(paddingLeft + paddingRight);
      rt->anchoredPosition.x = paddingLeft * (1 - rt->pivot.x) - paddingRight * rt->pivot.x;
    } else {
      rt->anchorMin.x = rt->anchorMax.x = 0;
      rt->anchoredPosition.x = paddingLeft + rt->sizeDelta.x * rt->pivot.x;
    }
    const float width = controlChildWidth ? innerWidth : rt->sizeDelta.x;
    float height = rt->sizeDelta.y;
    if (VerticalLayout* nested = child->GetComponent<VerticalLayout>();
        nested && nested->fitHeight) {
      nested->Arrange();
      height = rt->sizeDelta.y;
    } else if (const Label* label = child->GetComponent<Label>(); labelHeights && label) {
      height = label->PreferredSize(width).y;
    }
    rt->sizeDelta.y = height;
    rt->anchoredPosition.y = -cursor;
    cursor += height;
  }
  if (fitHeight) {
    if (RectTransform* own = Owner().GetComponent<RectTransform>())
      own->SetHeight(cursor + paddingBottom);
  }
}

}  // namespace diner
