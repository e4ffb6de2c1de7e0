/*
 * Supplies the steps for walking an interface tree: which canvases to start from and in what
 * order, what components an object carries, and the state it hands down. CanvasState gives the
 * first state, PartsOf feeds Enter, which derives an object's state from its parent's, and
 * ChildClip gives the clip for what lies below. The role lookups share the caller's ElementTypes
 * cache, which pays off when it is reused between calls.
 */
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
#include "platform/ui/vertical_layout.h"

namespace diner::detail {

namespace {

template <class T>
uint32_t Role(const Component& c, uint32_t bit) {
  return dynamic_cast<const T*>(&c) ? bit : 0;
}

// Every role class derives from Component first, so a checked role down-casts statically.
template <class T>
void Fill(T*& slot, Component* c, uint32_t roles, uint32_t bit) {
  // The first component to fill a slot keeps it; later ones of the same kind on the object are
  // ignored.
  if (!slot && (roles & bit)) slot = static_cast<T*>(c);
}

bool HasEnabledCanvas(const GameObject& object, ElementTypes& types) {
  for (const auto& c : object.Components())
    if ((types.RolesOf(*c) & ElementTypes::kCanvas) && c->IsEnabled()) return true;
  return false;
}

// The first enabled canvas of its object, on no object being destroyed, under no other canvas
// (a canvas inside another is drawn as part of it).
bool IsTopCanvas(const Canvas& canvas, ElementTypes& types) {
  const GameObject& own = canvas.Owner();
  for (const auto& c : own.Components())
    if ((types.RolesOf(*c) & ElementTypes::kCanvas) && c->IsEnabled()) {
      if (c.get() != &canvas) return false;
      break;
    }
  for (const GameObject* o = &own; o; o = o->Parent()) {
    if (o->IsDestroying()) return false;
    // The object's own canvas must not count here, or no canvas would qualify.
    if (o != &own && HasEnabledCanvas(*o, types)) return false;
  }
  return true;
}

// Whether `a` comes before `b` depth first in the scene (a parent before its children).
bool SceneOrderBefore(const GameObject& a, const GameObject& b) {
  const GameObject* x = &a;
  const GameObject* y = &b;
  // The deeper object is lifted until both are at one depth, so that the climb below reaches a
  // common parent from both sides together.
  int dx = Depth(a), dy = Depth(b);
  for (; dx > dy; --dx)
    x = x->Parent();
  for (; dy > dx; --dy)
    y = y->Parent();
  // Equal after lifting means one object, or an ancestor and its descendant. y == &a says b sits
  // under a; an object is not before itself, as std::sort requires.
  if (x == y) return &a != &b && y == &a;  // one holds the other: the holder first
  // Ends at siblings; two objects under different scene roots climb to those roots, which share
  // the null parent.
  while (x->Parent() != y->Parent()) {
    x = x->Parent();
    y = y->Parent();
  }
  return x->SiblingIndex() < y->SiblingIndex();
}

}  // namespace

int Depth(const GameObject& object) {
  int depth = 0;
  for (const GameObject* o = object.Parent(); o; o = o->Parent())
    ++depth;
  return depth;
}

uint32_t ElementTypes::RolesOf(const Component& c) {
  // Roles depend on the concrete class alone, so the casts run once per type, and a type with no
  // role is cached as 0.
  const std::type_info* type = &typeid(c);
  auto it = roles_.find(type);
  if (it != roles_.end()) return it->second;
  // Roles can combine: a Button also gets kHandler, because it derives from PointerHandler.
  const uint32_t roles = Role<Canvas>(c, kCanvas) | Role<RectTransform>(c, kRect) |
                         Role<FadeGroup>(c, kFade) | Role<Image>(c, kImage) |
                         Role<Label>(c, kLabel) | Role<Button>(c, kButton) |
                         Role<Slider>(c, kSlider) | Role<Dropdown>(c, kDropdown) |
                         Role<TextInput>(c, kInput) | Role<ScrollView>(c, kScroll) |
                         Role<VerticalLayout>(c, kLayout) | Role<PointerHandler>(c, kHandler);
  roles_.emplace(type, roles);
  return roles;
}

ElementParts PartsOf(const GameObject& object, ElementTypes& types) {
  ElementParts p;
  for (const auto& owned : object.Components()) {
    Component* c = owned.get();
    if (!c->IsEnabled()) continue;
    const uint32_t roles = types.RolesOf(*c);
    if (!roles) continue;
    Fill(p.canvas, c, roles, ElementTypes::kCanvas);
    Fill(p.rect, c, roles, ElementTypes::kRect);
    Fill(p.fade, c, roles, ElementTypes::kFade);
    Fill(p.image, c, roles, ElementTypes::kImage);
    Fill(p.label, c, roles, ElementTypes::kLabel);
    Fill(p.button, c, roles, ElementTypes::kButton);
    Fill(p.slider, c, roles, ElementTypes::kSlider);
    Fill(p.dropdown, c, roles, ElementTypes::kDropdown);
    Fill(p.input, c, roles, ElementTypes::kInput);
    Fill(p.scroll, c, roles, ElementTypes::kScroll);
    Fill(p.layout, c, roles, ElementTypes::kLayout);
    if (roles & ElementTypes::kHandler) p.handler = true;
  }
  return p;
}

ElementState Enter(const ElementState& parent, const ElementParts& parts) {
  ElementState s = parent;
  // A canvas takes its own rectangle and ignores a RectTransform beside it; an object with neither
  // keeps its parent's rectangle.
  if (parts.canvas) {
    s.rect = parts.canvas->Rect();
  } else if (const RectTransform* rt = parts.rect) {
    s.rect = RectTransform::Place(parent.rect, rt->anchorMin, rt->anchorMax, rt->pivot,
                                  rt->anchoredPosition, rt->sizeDelta);
  }
  if (const FadeGroup* g = parts.fade) {
    // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 gives 0.25. A group can
    // turn pointer input off for what is below it, but an inner group cannot turn it on again.
    s.alpha *= Clamp01(g->alpha);
    s.pointerable = s.pointerable && g->blocksPointer;
    s.blocking = s.pointerable;
  }
  return s;
}

UiRect ChildClip(const ElementState& own, const ElementParts& parts) {
  // The scroll view itself keeps the outer clip; only what is below it is cut to its rectangle, so
  // nested views narrow the clip further.
  if (parts.scroll && parts.scroll->clip) return own.clip.Intersect(own.rect);
  return own.clip;
}

void RootCanvases(const World& world, ElementTypes& types, std::vector<Canvas*>& out) {
  world.EnabledInto(out);
  std::erase_if(out, [&](const Canvas* canvas) { return !IsTopCanvas(*canvas, types); });
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    // Lower orders come first. Ties go by place in the scene, which is decisive because each
    // object has at most one canvas left after the filter.
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return SceneOrderBefore(a->Owner(), b->Owner());
  });
}

std::vector<Canvas*> RootCanvases(const World& world, ElementTypes& types) {
  std::vector<Canvas*> out;
  RootCanvases(world, types, out);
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
    // PointerHandler is a separate base beside Component, so reaching it takes a dynamic_cast;
    // PartsOf only records that one exists.
    if (auto* h = dynamic_cast<PointerHandler*>(owned.get())) out.push_back(h);
  }
  return out;
}

}  // namespace diner::detail
