/*
 * Keeps hover and press flags from pointer events and derives the tint from them on request.
 * Pointer clicks and the Click operation share one path, which checks that the button is enabled
 * and interactable, then runs the authored event before the code listeners.
 */
#include "platform/ui/button.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/ui_service.h"

namespace diner {

DINER_REGISTER(Button) {
  type.Base<Component>()
      .Field("onClick", &Button::onClick)
      .Field("interactable", &Button::interactable)
      .Field("normalColor", &Button::normalColor)
      .Field("highlightedColor", &Button::highlightedColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .State("hovered", &Button::IsHovered)
      .State("padFocused", &Button::IsPadFocused)
      .Operation("Click", &Button::Click);
}

void Button::Click() {
  if (!interactable || !IsActiveAndEnabled()) return;
  onClick.Invoke(GetWorld().log);
  clicked.Invoke();
}

Color Button::CurrentTint() const {
  if (!interactable) return disabledColor;
  // Both flags are needed: dragging off a held button drops the pressed tint, and coming back
  // while it is still held restores it.
  if (pressed_ && hovered_) return pressedColor;
  if (hovered_ || IsPadFocused()) return highlightedColor;
  return normalColor;
}

bool Button::IsPadFocused() const {
  const UiService* ui = GetWorld().GetService<UiService>();
  return ui && ui->PadFocused() == &Owner();
}

void Button::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
}
void Button::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
}
void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
}
void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
}
void Button::OnPointerClick(const PointerEvent&) {
  Click();
}

void Button::OnDisable() {
  // Otherwise a button disabled while hovered or held would come back with the old tint.
  hovered_ = pressed_ = false;
}

}  // namespace diner
