// The elements that catch the pointer, front to back, each with its rectangle and clip, kept
// from frame to frame: a frame whose interface did not change asks the list instead of walking
// every canvas's tree. The list watches what it was built from (the world's structure, the
// window's size, the canvases, every rectangle and pointer flag on the way) and says when it
// is stale; the interface service builds it again then.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/detail/element_walk.h"

namespace diner::detail {

class HitList {
 public:
  struct Entry {
    Ref<GameObject> object;
    UiRect rect;    // canvas units of its canvas
    UiRect clip;    // what of it shows (a clipping scroll view above narrows it)
    size_t canvas;  // index into the canvases, front first
    bool blocking;  // under a fade group that keeps the pointer from the game
  };

  // Whether anything the list was built from changed since (true before the first build).
  // Cost: one comparison per watched rectangle and flag; nothing is followed when the world's
  // structure changed, so a destroyed element is never read.
  bool Stale(const World& world) const;
  // Walks the root canvases (`canvases`, lowest sort order first, as RootCanvases gives them).
  void Build(const World& world, const std::vector<Canvas*>& canvases, ElementTypes& types);
  // The frontmost entry under `pointer` (window pixels from the top-left); null when none.
  const Entry* At(Vector2 pointer) const;
  void Clear();

 private:
  struct CanvasWatch {
    const Canvas* canvas;
    float referenceWidth, referenceHeight, match;
    int sortOrder;
    bool operator==(const CanvasWatch&) const = default;
  };
  // A rectangle's five placing vectors, compared as bytes (a NaN equals itself, so a bad
  // value does not rebuild the list every frame).
  struct RectWatch {
    const RectTransform* rect;
    Vector2 fields[5];
  };
  struct FlagWatch {
    const bool* flag;
    bool value;
  };
  static CanvasWatch WatchOf(const Canvas& canvas);
  static RectWatch WatchOf(const RectTransform& rect);
  static bool Same(const RectWatch& a, const RectWatch& b);
  // Gathers the targets at and under `object`; true when there was one (only then does the
  // object's rectangle decide anything, and only then is it watched).
  bool Walk(GameObject& object, const ElementState& parent, size_t canvas, ElementTypes& types);
  void Watch(const bool& flag) { flags_.push_back({&flag, flag}); }

  std::vector<Entry> entries_;         // front first
  std::vector<const Canvas*> roots_;   // front first, as the entries count them
  std::vector<CanvasWatch> canvases_;  // the roots and any canvas nested in them
  std::vector<RectWatch> rects_;
  std::vector<FlagWatch> flags_;
  uint64_t structure_ = 0;  // the world's structure version at the build; 0: never built
  int width_ = 0, height_ = 0;
  mutable std::vector<Vector2> points_;  // At's pointer in each canvas's units
};

}  // namespace diner::detail
