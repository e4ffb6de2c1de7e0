// Stacks the active children of its object from the top down (a log, a menu column). With
// fitHeight the object's own height follows its children, so a scroll view knows its reach.
#pragma once

#include <vector>

#include "platform/core/component.h"

namespace diner {

class Canvas;
class Label;
class RectTransform;

class VerticalLayout : public Component {
  DINER_COMPONENT(VerticalLayout)

 public:
  float spacing = 0;     // between children, canvas units
  float paddingTop = 0;  // canvas units
  float paddingBottom = 0;
  float paddingLeft = 0;
  float paddingRight = 0;
  bool controlChildWidth = true;  // children stretch over the width between the paddings
  bool labelHeights = true;       // a child with a Label takes the height its wrapped text needs
  bool fitHeight = false;         // the object's height becomes the children's total

  // Places the children now. Cost: one text layout per child with a Label.
  void Arrange();
  // Arranges only when something the arrangement reads changed since the last time: the own
  // width and fields, which children are active, their sizes and pivots, their labels' text
  // and type, a fitting child layout's own. `generation` joins in what lies outside (the
  // font). The interface service calls it before drawing and routing. Cost: a few reads per
  // child; the children's parts are looked up again only when the world's structure changed.
  void ArrangeIfChanged(uint64_t generation);

 private:
  struct Child {
    const GameObject* object;
    const RectTransform* rect;     // null: not arranged
    const VerticalLayout* nested;  // a layout of its own, which decides its height when fitting
    const Label* label;
  };
  uint64_t Fingerprint() const;
  // Looks up the parts the fingerprint reads, when the world's structure changed since.
  void Gather() const;

  uint64_t arranged_ = 0;          // the fingerprint after the last arrangement
  mutable uint64_t gathered_ = 0;  // the world's structure version of the parts below
  mutable std::vector<Child> children_;
  // The own rectangle and those it is placed in, up to the canvas: what the own width comes from.
  mutable std::vector<const RectTransform*> placing_;
  mutable const Canvas* canvas_ = nullptr;
  mutable const RectTransform* own_ = nullptr;
};

}  // namespace diner
