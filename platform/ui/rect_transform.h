// The anchored rectangle of an interface element, a component on the element's object.
// Anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right); the
// element's corners sit at the anchors plus offsets given by position, size and pivot, as in:
//   anchorMin = anchorMax = (0.5, 0.5), sizeDelta = (200, 80): a 200x80 box at the centre;
//   anchorMin = (0, 0), anchorMax = (1, 1), sizeDelta = (0, 0): stretched over the parent.
// An object under a canvas without a RectTransform covers its parent's rectangle.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_rect.h"

namespace diner {

class Canvas;

class RectTransform : public Component {
  DINER_COMPONENT(RectTransform)

 public:
  Vector2 anchorMin{0.5f, 0.5f};  // lower-left anchor, fraction of the parent's rectangle
  Vector2 anchorMax{0.5f, 0.5f};  // upper-right anchor
  Vector2 pivot{0.5f, 0.5f};      // the point anchoredPosition places, fraction of own size
  Vector2 anchoredPosition;       // pivot's offset from the anchors' reference point, units
  Vector2 sizeDelta{100, 100};  // size minus the anchors' span, units (the size when anchors meet)

  //---- Computed (walk the parents: cost grows with depth) ----------------------------------------
  // The rectangle in canvas units. Under no canvas, the parent chain ends at a 1920x1080 box.
  UiRect Rect() const;
  // Rect() in window pixels: x, y of the top-left corner, y down.
  UiRect WindowRect() const;
  // The rectangle this one is anchored in: the parent's, or the canvas's for a top element.
  UiRect ParentRect() const;
  // The canvas above this element, or null.
  Canvas* GetCanvas() const;

  //---- Editing -----------------------------------------------------------------------------------
  // The size in units, keeping anchors and pivot (sizeDelta adjusted for stretched anchors).
  Vector2 Size() const;
  void SetSize(Vector2 size);
  void SetHeight(float height);

  // The rectangle of `pivot`, `size` and `position` inside `parent`, for layout code.
  static UiRect Place(const UiRect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                      Vector2 anchoredPosition, Vector2 sizeDelta);
};

// The rectangle of any object under a canvas: its RectTransform's, else its parent's.
UiRect ElementRect(const GameObject& object);

}  // namespace diner
