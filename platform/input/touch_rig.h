// The touch rig: on-screen controls that feed the same input state as keyboard and mouse.
// Left half: a movement stick ("Horizontal", "Vertical"). Right half: a look pad ("Mouse X",
// "Mouse Y" by pointer motion); a short tap there acts as the primary pointer button.
// Buttons on the right hold the actions the action table names for them (touchCrouch,
// touchUse, touchSecondary), whatever keys those are bound to.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/math.h"

namespace diner {

class Input;

struct TouchEvent {
  enum class Phase { Down, Move, Up };
  int64_t finger = 0;  // stable id of the finger while it touches
  Phase phase = Phase::Down;
  Vector2 position;  // pixels from the top-left of the window
};

enum class TouchButton { Crouch, Use, Secondary, Count };

class TouchRig {
 public:
  // Layout in window pixels; call when the window size changes.
  void SetScreenSize(int width, int height);
  // Updates the held controls from one touch; cheap, call per event.
  void HandleTouch(const TouchEvent& touch);
  // Applies the controls' state to `input` for this frame (after Input::BeginFrame).
  void Apply(Input& input);
  // Lets go of every control and clears what it holds in `input` (hidden rig).
  void Release(Input& input);
  // Advances the rig's clock (tap timing) by real seconds.
  void Advance(float dt) {
    if (lookFinger_ >= 0) lookAge_ += dt;
  }

  //---- Layout and state, for drawing and tests ---------------------------------------------------
  Vector2 StickCentre() const { return stickCentre_; }
  Vector2 StickKnob() const;  // where the knob is drawn
  float StickRadius() const { return stickRadius_; }
  Vector2 ButtonCentre(TouchButton b) const;
  float ButtonRadius() const { return buttonRadius_; }
  bool ButtonHeld(TouchButton b) const { return held_[static_cast<int>(b)] >= 0; }
  Vector2 StickValue() const { return stickValue_; }  // x: Horizontal, y: Vertical, in [-1, 1]
  bool StickActive() const { return stickFinger_ >= 0; }

  float tapSeconds = 0.25f;  // a look-pad touch shorter than this ...
  float tapPixels = 12;      // ... that moved less than this is a tap
  float lookScale = 1;       // look-pad pixels per pointer pixel

 private:
  int ButtonAt(Vector2 p) const;

  int width_ = 1280, height_ = 720;
  Vector2 stickCentre_{160, 560};
  float stickRadius_ = 90;
  float buttonRadius_ = 48;
  int64_t stickFinger_ = -1;
  Vector2 stickValue_;
  int64_t lookFinger_ = -1;
  Vector2 lookLast_, lookStart_;
  float lookAge_ = 0;
  float lookTravel_ = 0;
  Vector2 pendingLook_;
  std::array<int64_t, static_cast<int>(TouchButton::Count)> held_{-1, -1, -1};
  bool tapPending_ = false;  // primary goes down on the next Apply ...
  bool tapRelease_ = false;  // ... and up on the one after
  bool stickWasActive_ = false;
  std::array<bool, static_cast<int>(TouchButton::Count)> wasHeld_{};
  Vector2 tapPosition_;
};

}  // namespace diner
