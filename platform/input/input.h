// The input state the game reads: axes, keys, pointer buttons, pointer position, typed
// text and cursor requests. Sources (keyboard and mouse, the touch rig, automation scripts)
// feed it at the start of each frame; it is the same for all of them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/math.h"

namespace diner {

enum class Key {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Escape,
  Return,
  Space,
  Tab,
  Backspace,
  Delete,
  BackQuote,
  LeftControl,
  RightControl,
  LeftShift,
  RightShift,
  LeftAlt,
  RightAlt,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

// "w", "escape", "return", "lctrl", "up", "f11", "backquote", ...; Key::None when unknown.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

class Input {
 public:
  //---- Queries ----------------------------------------------------------------------------------
  // "Horizontal" and "Vertical" in [-1, 1] (keys plus held overrides, e.g. the touch stick);
  // "Mouse X" and "Mouse Y": pointer motion this frame, 0.1 per pixel, plus overrides.
  float GetAxis(std::string_view name) const;
  bool GetKey(Key key) const { return Held(key) && !keyboardTaken_; }
  bool GetKeyDown(Key key) const { return keys_[Index(key)].down && !keyboardTaken_; }
  bool GetKeyUp(Key key) const { return keys_[Index(key)].up; }
  // Button 0 is primary, 1 secondary.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // Pixels from the top-left corner of the window.
  Vector2 PointerPosition() const { return pointer_; }
  Vector2 PointerDelta() const { return mouseDelta_; }
  // Mouse-wheel notches this frame; positive turns away from the player (scrolls up).
  float ScrollDelta() const { return scroll_; }
  // UTF-8 text typed this frame.
  const std::string& TypedText() const { return typed_; }
  // True once any touch has arrived (or --touch): the on-screen controls show.
  bool TouchMode() const { return touchMode_; }

  //---- Cursor requests ---------------------------------------------------------------------------
  void SetCursorLocked(bool locked) { cursorLocked_ = locked; }
  bool CursorLocked() const { return cursorLocked_; }
  void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
  bool CursorVisible() const { return cursorVisible_; }

  //---- Feeding, for sources ----------------------------------------------------------------------
  // Starts a frame: went-down and came-up flags, motion and typed text are cleared.
  void BeginFrame();
  void SetKeyState(Key key, bool held);
  void SetButtonState(int button, bool held);
  void SetPointerPosition(Vector2 pixels) { pointer_ = pixels; }
  void AddPointerDelta(Vector2 pixels) { mouseDelta_ += pixels; }
  void AddScroll(float notches) { scroll_ += notches; }
  // Holds an axis at a value until cleared (touch stick, look pad, automation `axis`).
  void SetAxisOverride(std::string_view axis, float value);
  void ClearAxisOverride(std::string_view axis);
  void AddTypedText(std::string_view utf8) { typed_ += utf8; }
  void SetTouchMode(bool on) { touchMode_ = on; }
  // The interface took the pointer or the keyboard this frame: the game does not see them
  // (a taken pointer's motion does not turn the "Mouse X" and "Mouse Y" axes either).
  void TakePointer() { pointerTaken_ = true; }
  void TakeKeyboard() { keyboardTaken_ = true; }
  bool PointerTaken() const { return pointerTaken_; }
  bool KeyboardTaken() const { return keyboardTaken_; }
  // Keys and buttons as the devices hold them, taken or not: for an interface layer that
  // takes them and routes them itself.
  bool DeviceKey(Key key) const { return Held(key); }
  bool DeviceButton(int button) const;

 private:
  friend struct InputFrame;  // records and replays the fed state (platform/input/input_frame.h)
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  bool Held(Key k) const { return keys_[Index(k)].held; }

  std::array<KeyState, static_cast<size_t>(Key::Count)> keys_{};
  std::array<KeyState, 3> buttons_{};
  std::unordered_map<std::string, float> overrides_;
  Vector2 pointer_;
  Vector2 mouseDelta_;
  float scroll_ = 0;
  std::string typed_;
  bool cursorLocked_ = false;
  bool cursorVisible_ = true;
  bool touchMode_ = false;
  bool pointerTaken_ = false;
  bool keyboardTaken_ = false;
};

}  // namespace diner
