// Put on an interface button: hovering raises "UiButtonPlay" and pressing "UiButtonPress",
// which authored reaction listeners answer with the interface sounds.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/pointer_handler.h"

namespace diner {

class ButtonHelper : public Component, public PointerHandler {
  DINER_COMPONENT(ButtonHelper)

 public:
  bool skipHover = false;  // true: hovering raises nothing

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerEnter(const PointerEvent& e) override;
};

}  // namespace diner
