#include "platform/ui/detail/element_walk.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"

namespace diner::detail {

namespace {

template <class T>
void Take(Component* c, T*& slot) {
  if (!slot)
    if (T* t = dynamic_cast<T*>(c)) slot = t;
}

}  // namespace

ElementParts PartsOf(const GameObject& object) {
  ElementParts p;
  for (const auto& owned : object.Components()) {
    Component* c = owned.get();
    if (!c->IsEnabled() || !c->IsAlive()) continue;
    Take(c, p.canvas);
    Take(c, p.rect);
    Take(c, p.fade);
    Take(c, p.image);
    Take(c, p.label);
    Take(c, p.button);
    Take(c, p.slider);
    Take(c, p.dropdown);
    Take(c, p.input);
    Take(c, p.scroll);
    if (dynamic_cast<PointerHandler*>(c)) p.handler = true;
  }
  return p;
}

ElementState Enter(const ElementState& parent, const ElementParts& parts) {
  ElementState s = parent;
  if (parts.canvas) {
    s.rect = parts.canvas->Rect();
  } else if (const RectTransform* rt = parts.rect) {
    s.rect = RectTransform::Place(parent.rect, rt->anchorMin, rt->anchorMax, rt->pivot,
                                  rt->anchoredPosition, rt->sizeDelta);
  }
  if (const FadeGroup* g = parts.fade) {
    s.alpha *= Clamp01(g->alpha);
    s.pointerable = s.pointerable && g->blocksPointer;
    s.blocking = s.pointerable;
  }
  return s;
}

UiRect ChildClip(const ElementState& own, const ElementParts& parts) {
  if (parts.scroll && parts.scroll->clip) return own.clip.Intersect(own.rect);
  return own.clip;
}

std::vector<Canvas*> RootCanvases(const World& world) {
  std::vector<Canvas*> out;
  for (Canvas* c : world.FindAll<Canvas>()) {
    if (!c->IsActiveAndEnabled()) continue;
    const GameObject* parent = c->Owner().Parent();
    if (parent && parent->GetComponentInParent<Canvas>()) continue;  // drawn with its parent
    out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

ElementState CanvasState(const Canvas& canvas) {
  ElementState s;
  s.rect = s.clip = canvas.Rect();
  return s;
}

std::vector<PointerHandler*> HandlersOf(const GameObject& object) {
  std::vector<PointerHandler*> out;
  if (!object.ActiveInHierarchy()) return out;
  for (const auto& owned : object.Components()) {
    if (!owned->IsEnabled()) continue;
    if (auto* h = dynamic_cast<PointerHandler*>(owned.get())) out.push_back(h);
  }
  return out;
}

}  // namespace diner::detail
