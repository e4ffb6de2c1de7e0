// Fades everything under its object by one alpha, and decides whether that part of the
// interface catches the pointer at all (a full-screen black fade, a whole menu).
#pragma once

#include "platform/core/component.h"

namespace diner {

class FadeGroup : public Component {
  DINER_COMPONENT(FadeGroup)

 public:
  float alpha = 1;            // 0..1, multiplies the alpha of every element below
  bool blocksPointer = true;  // false: nothing below catches the pointer; true: it does, and
                              // the pointer over it is kept from the game even where no
                              // control is, whatever the alpha

  void SetAlpha(float a) { alpha = a; }
  void SetBlocksPointer(bool b) { blocksPointer = b; }
};

}  // namespace diner
