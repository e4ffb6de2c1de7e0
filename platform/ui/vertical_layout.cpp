/*
 * Stacks an object's active children from the top down and can fit the object's own height to
 * them. ArrangeIfChanged is the cheap way in: it compares a fingerprint of what arranging reads
 * with the one kept from last time, and calls Arrange only on a difference. Gather caches the
 * children and the chain up to the canvas for the fingerprint, while Arrange looks its children up
 * afresh. Fitting layouts nested inside are fingerprinted and arranged through their parent.
 */
#include "platform/ui/vertical_layout.h"

#include <bit>
#include <functional>
#include <string_view>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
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

namespace {

// Folds one value into a running fingerprint.
struct Fold {
  uint64_t h = 0xcbf29ce484222325ull;
  void Add(uint64_t v) { h = (h ^ v) * 0x100000001b3ull + (h >> 29); }
  void Add(float v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
  void Add(Vector2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
};

}  // namespace

// The cached pointers hold only for one structure version; a new version gathers them all again.
// The walk up stops at the nearest canvas, whose own rectangle is left out of `placing_`.
void VerticalLayout::Gather() const {
  const World& world = GetWorld();
  if (gathered_ == world.StructureVersion()) return;
  gathered_ = world.StructureVersion();
  children_.clear();
  for (const auto& child : Owner().Children())
    children_.push_back({child.get(), child->GetComponent<RectTransform>(),
                         child->GetComponent<VerticalLayout>(), child->GetComponent<Label>()});
  own_ = Owner().GetComponent<RectTransform>();
  placing_.clear();
  canvas_ = nullptr;
  for (const GameObject* o = &Owner(); o && !canvas_; o = o->Parent()) {
    canvas_ = o->GetComponent<Canvas>();
    if (const RectTransform* rt = o->GetComponent<RectTransform>(); rt && !canvas_)
      placing_.push_back(rt);
  }
}

uint64_t VerticalLayout::Fingerprint() const {
  Gather();
  Fold f;
  // What the own width comes from (ElementRect): the rectangles up to the canvas, its size.
  for (const RectTransform* rt : placing_)
    for (float v : {rt->anchorMin.x, rt->anchorMax.x, rt->sizeDelta.x})
      f.Add(v);
  if (const Canvas* c = canvas_) {
    const Screen& screen = GetWorld().screen;
    // Width fills the upper 32 bits and height the lower, so 1920x1080 and 1080x1920 fold
    // differently.
    f.Add(static_cast<uint64_t>(screen.Width()) << 32 | static_cast<uint32_t>(screen.Height()));
    for (float v : {c->referenceWidth, c->referenceHeight, c->matchWidthOrHeight})
      f.Add(v);
  }
  for (float v : {spacing, paddingTop, paddingBottom, paddingLeft, paddingRight})
    f.Add(v);
  f.Add(static_cast<uint64_t>(controlChildWidth | labelHeights << 1 | fitHeight << 2));
  for (const Child& child : children_) {
    f.Add(child.object);
    const bool arranged = child.object->ActiveSelf() && !child.object->IsDestroying();
    f.Add(static_cast<uint64_t>(child.object->ActiveSelf() | child.object->IsDestroying() << 1));
    // Arrange skips such a child, so changes to its rectangle need no new arrangement.
    if (!arranged || !child.rect) continue;
    const RectTransform* rt = child.rect;
    f.Add(rt->sizeDelta);
    f.Add(rt->pivot);
    f.Add(rt->anchorMin);
    f.Add(rt->anchorMax);
    f.Add(rt->anchoredPosition);
    if (child.nested) {
      // Only a fitting nested layout has its height worked out from its content, so only then does
      // the fingerprint go down into it.
      f.Add(child.nested->fitHeight ? child.nested->Fingerprint() : 1);
    } else if (const Label* label = child.label) {
      f.Add(static_cast<uint64_t>(std::hash<std::string_view>{}(label->text)));
      f.Add(label->fontSize);
      f.Add(label->lineSpacing);
      f.Add(static_cast<uint64_t>(label->wrap | label->richText << 1 | label->IsEnabled() << 2));
    }
  }
  if (fitHeight && own_) f.Add(own_->sizeDelta);
  return f.h;
}

void VerticalLayout::ArrangeIfChanged(uint64_t generation) {
  if (arranged_ && (Fingerprint() ^ generation) == arranged_) return;
  Arrange();
  // Taken again after arranging, because Arrange writes sizes and positions that the fingerprint
  // reads; the earlier value would never match. Mixing in `generation` makes a font change arrange
  // again, and 0 stands for not arranged yet.
  arranged_ = Fingerprint() ^ generation;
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
      // Offsets the pivot so both paddings hold: with left 10, right 20 and pivot 0.5, the width
      // shrinks by 30 and x is 5 - 10 = -5. In a 200 wide parent the child then spans 10 to 180.
      rt->anchoredPosition.x = paddingLeft * (1 - rt->pivot.x) - paddingRight * rt->pivot.x;
    } else {
      rt->anchorMin.x = rt->anchorMax.x = 0;
      rt->anchoredPosition.x = paddingLeft + rt->sizeDelta.x * rt->pivot.x;
    }
    const float width = controlChildWidth ? innerWidth : rt->sizeDelta.x;
    float height = rt->sizeDelta.y;
    if (VerticalLayout* nested = child->GetComponent<VerticalLayout>();
        nested && nested->fitHeight) {
      // Runs after the child's width is set, since the nested layout measures its content against
      // it; the height is read back because this call may change it.
      nested->Arrange();
      height = rt->sizeDelta.y;
    } else if (const Label* label = child->GetComponent<Label>(); labelHeights && label) {
      height = label->PreferredSize(width).y;
    }
    rt->sizeDelta.y = height;
    // Anchor and pivot sit at the top and y points up, so going down is negative. With paddingTop
    // 10, spacing 5 and heights 30 and 20, the children land at -10 and -45, and the cursor ends
    // at 65.
    rt->anchoredPosition.y = -cursor;
    cursor += height;
  }
  if (fitHeight) {
    // Without any arranged child this comes to paddingTop + paddingBottom.
    if (RectTransform* own = Owner().GetComponent<RectTransform>())
      own->SetHeight(cursor + paddingBottom);
  }
}

}  // namespace diner
