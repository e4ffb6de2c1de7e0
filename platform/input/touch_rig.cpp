/*
 * Turns finger events into stick, look, button and tap state, then writes that state to Input once
 * a frame. HandleTouch only records; Apply does the writing and remembers what it last wrote, so
 * that it can undo it when a finger lifts. Each control remembers the finger that owns it, with -1
 * for none, which lets several fingers work side by side.
 */
#include "platform/input/touch_rig.h"

#include <algorithm>
#include <iterator>

#include "platform/core/input.h"

namespace diner {

void TouchRig::SetScreenSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // Sizes are set for a window 720 pixels high and grow with height alone: at 1440 the stick
  // radius is 180.
  const float scale = static_cast<float>(height_) / 720.0f;
  stickRadius_ = 90 * scale;
  buttonRadius_ = 48 * scale;
  // A held stick stays where the thumb landed. At 720 high the resting centre is 90 * 1.8 = 162
  // pixels in from the left and bottom edges.
  if (stickFinger_ < 0) stickCentre_ = Vector2(stickRadius_ * 1.8f, height_ - stickRadius_ * 1.8f);
}

// Places buttons in radii from the bottom right corner. Neighbours are 4.0 - 1.6 = 2.4 radii
// apart, more than the 2 at which their circles would touch.
Vector2 TouchRig::ButtonCentre(TouchButton b) const {
  const float r = buttonRadius_;
  const float right = static_cast<float>(width_), bottom = static_cast<float>(height_);
  switch (b) {
    case TouchButton::Crouch:
      return {right - r * 1.6f, bottom - r * 1.6f};
    case TouchButton::Use:
      return {right - r * 4.0f, bottom - r * 1.6f};
    default:
      return {right - r * 1.6f, bottom - r * 4.0f};
  }
}

Vector2 TouchRig::StickKnob() const {
  return stickCentre_ + Vector2(stickValue_.x, -stickValue_.y) * stickRadius_;
}

int TouchRig::ButtonAt(Vector2 p) const {
  for (int b = 0; b < static_cast<int>(TouchButton::Count); ++b)
    if ((p - ButtonCentre(static_cast<TouchButton>(b))).Length() <= buttonRadius_) return b;
  return -1;
}

void TouchRig::HandleTouch(const TouchEvent& touch) {
  const Vector2 p = touch.position;
  switch (touch.phase) {
    case TouchEvent::Phase::Down: {
      // Buttons are tested first, so a finger landing on one never starts the stick or the look
      // pad.
      if (const int b = ButtonAt(p); b >= 0) {
        held_[b] = touch.finger;
      } else if (p.x < width_ * 0.5f) {
        if (stickFinger_ >= 0) return;
        // The stick is centred where the thumb lands, so it never starts deflected.
        stickFinger_ = touch.finger;
        stickCentre_ = p;
        stickValue_ = {};
      } else if (lookFinger_ < 0) {
        lookFinger_ = touch.finger;
        lookLast_ = lookStart_ = p;
        lookAge_ = 0;
        lookTravel_ = 0;
      }
      return;
    }
    case TouchEvent::Phase::Move:
      if (touch.finger == stickFinger_) {
        // At radius 90, a thumb 45 pixels right of the centre gives x = 0.5. Beyond the radius
        // only the direction counts, as the length is capped at 1.
        Vector2 v = (p - stickCentre_) / std::max(stickRadius_, 1.0f);
        if (v.Length() > 1) v = v.Normalized();
        stickValue_ = Vector2(v.x, -v.y);  // screen y grows downward; up is forward
      } else if (touch.finger == lookFinger_) {
        const Vector2 d = p - lookLast_;
        pendingLook_ += d;
        // Sums the path, not the distance from the start, so a finger that circles back to where
        // it landed is no tap.
        lookTravel_ += d.Length();
        lookLast_ = p;
      }
      return;
    case TouchEvent::Phase::Up:
      if (touch.finger == stickFinger_) {
        stickFinger_ = -1;
        stickValue_ = {};
      } else if (touch.finger == lookFinger_) {
        if (lookAge_ < tapSeconds && lookTravel_ < tapPixels) {
          tapPending_ = true;
          tapPosition_ = p;
        }
        lookFinger_ = -1;
      }
      for (auto& h : held_)
        if (h == touch.finger) h = -1;
      return;
  }
}

void TouchRig::Apply(Input& input) {
  if (StickActive()) {
    input.SetAxisOverride("Horizontal", stickValue_.x);
    input.SetAxisOverride("Vertical", stickValue_.y);
    // Remembered so the overrides are cleared once, on letting go; clearing them every idle frame
    // would also wipe values set by another source.
    stickWasActive_ = true;
  } else if (stickWasActive_) {
    input.ClearAxisOverride("Horizontal");
    input.ClearAxisOverride("Vertical");
    stickWasActive_ = false;
  }
  if (pendingLook_.SqrLength() > 0) input.AddPointerDelta(pendingLook_ * lookScale);
  pendingLook_ = {};
  // Actions, not keys: a rebound key leaves the touch buttons doing what they show. Only
  // changes are written, so the keyboard keeps working beside the rig.
  const InputActionTable& actions = input.bindings.Actions();
  // Must follow the order of TouchButton, since the loop indexes both alike; the assert below
  // checks only the count.
  const ActionId buttonActions[] = {actions.touchCrouch, actions.touchUse, actions.touchSecondary};
  static_assert(std::size(buttonActions) == static_cast<size_t>(TouchButton::Count));
  for (int b = 0; b < static_cast<int>(TouchButton::Count); ++b) {
    const bool now = held_[b] >= 0;
    if (now == wasHeld_[b]) continue;
    wasHeld_[b] = now;
    input.SetActionState(buttonActions[b], now);
  }
  // A tap is the primary button, so the interface can take it before the game sees it.
  if (tapRelease_) {
    input.SetButtonState(0, false);
    tapRelease_ = false;
  }
  if (tapPending_) {
    input.SetPointerPosition(tapPosition_);
    input.SetButtonState(0, true);
    tapPending_ = false;
    tapRelease_ = true;
  }
}

void TouchRig::Release(Input& input) {
  stickFinger_ = lookFinger_ = -1;
  stickValue_ = {};
  pendingLook_ = {};
  tapPending_ = false;
  held_.fill(-1);
  // The stick and button memory from the last Apply is still set, so this call sees the change and
  // writes the releases.
  Apply(input);  // writes the let-go state
  if (tapRelease_) {
    input.SetButtonState(0, false);
    tapRelease_ = false;
  }
}

}  // namespace diner
