/*
 * Flattens the canvases' trees into one front-to-back list of pointer targets. Build walks each
 * tree and stores the entries along with copies of the values they were computed from; Stale
 * compares those copies with the live ones, and At returns the first entry that is hit. At follows
 * the stored canvas pointers, so call it only while Stale returns false.
 */
#include "platform/ui/detail/hit_list.h"

#include <algorithm>
#include <cstring>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace diner::detail {

HitList::CanvasWatch HitList::WatchOf(const Canvas& canvas) {
  return {&canvas, canvas.referenceWidth, canvas.referenceHeight, canvas.matchWidthOrHeight,
          canvas.sortOrder};
}

HitList::RectWatch HitList::WatchOf(const RectTransform& rect) {
  return {&rect,
          {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta}};
}

bool HitList::Same(const RectWatch& a, const RectWatch& b) {
  return std::memcmp(a.fields, b.fields, sizeof a.fields) == 0;
}

bool HitList::Stale(const World& world) const {
  // The structure first: while it holds, every watched component is alive.
  if (structure_ == 0 || structure_ != world.StructureVersion()) return true;
  if (world.screen.Width() != width_ || world.screen.Height() != height_) return true;
  for (const CanvasWatch& c : canvases_)
    if (!(WatchOf(*c.canvas) == c)) return true;
  for (const RectWatch& r : rects_)
    if (!Same(WatchOf(*r.rect), r)) return true;
  for (const FlagWatch& f : flags_)
    if (*f.flag != f.value) return true;
  return false;
}

void HitList::Clear() {
  entries_.clear();
  roots_.clear();
  canvases_.clear();
  rects_.clear();
  flags_.clear();
  // 0 makes Stale return true until the next Build.
  structure_ = 0;
}

void HitList::Build(const World& world, const std::vector<Canvas*>& canvases, ElementTypes& types) {
  Clear();
  // Canvases with a higher order are in front; within one, later draws are in front.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& canvas = **it;
    const size_t first = entries_.size();
    roots_.push_back(&canvas);
    Walk(canvas.Owner(), CanvasState(canvas), roots_.size() - 1, types);
    // Walk appends in draw order, parents before children. Reversing just this canvas's part turns
    // A, B, C into C, B, A and leaves the canvases in front of it alone.
    std::reverse(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end());
  }
  structure_ = world.StructureVersion();
  width_ = world.screen.Width();
  height_ = world.screen.Height();
}

bool HitList::Walk(GameObject& object, const ElementState& parent, size_t canvas,
                   ElementTypes& types) {
  const ElementParts parts = PartsOf(object, types);
  if (parts.canvas) canvases_.push_back(WatchOf(*parts.canvas));
  // Watched before the early return below, so that letting the pointer through again makes the
  // list stale although nothing under this object was recorded.
  if (parts.fade) Watch(parts.fade->blocksPointer);
  const ElementState s = Enter(parent, parts);
  if (!s.pointerable) return false;
  // Flags are watched even while false: switching one on must bring the element into the list.
  if (parts.image) Watch(parts.image->raycastTarget);
  if (parts.label) Watch(parts.label->raycastTarget);
  if (parts.scroll) Watch(parts.scroll->clip);
  const bool target = parts.handler || (parts.image && parts.image->raycastTarget) ||
                      (parts.label && parts.label->raycastTarget);
  if (target) entries_.push_back({&object, s.rect, s.clip, canvas, s.blocking});
  ElementState inner = s;
  inner.clip = ChildClip(s, parts);
  bool any = target;
  // `|=` does not short-circuit, so the remaining children are still walked after one has reported
  // a target.
  for (const auto& child : object.Children())
    if (child->ActiveSelf() && !child->IsDestroying()) any |= Walk(*child, inner, canvas, types);
  if (any && parts.rect) rects_.push_back(WatchOf(*parts.rect));
  return any;
}

// Converts the pointer once per root canvas, as each has its own units. The result points into
// entries_ and is valid until the next Build or Clear.
const HitList::Entry* HitList::At(Vector2 pointer) const {
  points_.resize(roots_.size());
  for (size_t i = 0; i < roots_.size(); ++i)
    points_[i] = roots_[i]->WindowToCanvas(pointer);
  for (const Entry& e : entries_) {
    const Vector2 p = points_[e.canvas];
    if (e.clip.Contains(p) && e.rect.Contains(p)) return &e;
  }
  return nullptr;
}

}  // namespace diner::detail
