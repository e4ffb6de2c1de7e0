// The input state the game reads: actions, axes, keys, pointer buttons, pointer position,
// the gamepad, typed text and cursor requests. Sources (keyboard and mouse, the gamepad, the
// touch rig, automation scripts) feed it at the start of each frame; it is the same for all
// of them. Game code asks for actions; `bindings` says which keys and pad buttons they are,
// for the actions of the table the engine was given (SetActions).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/input_bindings.h"
#include "platform/core/key.h"
#include "platform/core/math.h"
#include "platform/core/pad.h"

namespace diner {

class Input {
 public:
  // How far a pixel of pointer motion moves the "Mouse X" and "Mouse Y" axes.
  static constexpr float kMouseAxisPerPixel = 0.1f;

  //---- Queries -----------------------------------------------------------------------------------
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
  // Mouse-wheel notches this frame; positive turns away from the player (scrolls up).
  float ScrollDelta() const { return scroll_; }
  // UTF-8 text typed this frame.
  const std::string& TypedText() const { return typed_; }
  // True once any touch has arrived (or --touch): the on-screen controls show.
  bool TouchMode() const { return touchMode_; }

  //---- Actions -----------------------------------------------------------------------------------
  // Held through its key or mouse button or one of its pad buttons. Walking actions are also
  // read as the "Horizontal" and "Vertical" axes, with the left stick.
  bool GetAction(ActionId action) const;
  bool GetActionDown(ActionId action) const;
  bool GetActionUp(ActionId action) const;
  // The key or mouse button that went down this frame, whatever took the keyboard or the
  // pointer (the controls screen waiting for a new binding); unbound when none.
  KeyBinding AnyBindingDown() const;

  //---- Gamepad -----------------------------------------------------------------------------------
  bool PadConnected() const { return padConnected_; }
  bool GetPadButton(PadButton b) const { return PadState(b).held && !PadTaken(b); }
  bool GetPadButtonDown(PadButton b) const { return PadState(b).down && !PadTaken(b); }
  bool GetPadButtonUp(PadButton b) const { return PadState(b).up; }
  // The raw axis: sticks in [-1, 1], y positive pushed down; triggers 0..1.
  float GetPadAxis(PadAxis axis) const;
  // A stick after the dead zone of `bindings` (x right, y up), length at most 1.
  Vector2 PadStick(bool right) const;
  // The right stick's turn this frame in degrees (x: yaw right, y: pitch up) over `dt`
  // seconds, at the bindings' sensitivity.
  Vector2 PadLook(float dt) const;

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
  // A pad plugged in or pulled out; pulling it out releases every held pad button (each
  // reports its came-up) and centres every axis, so nothing stays held.
  void SetPadConnected(bool connected);
  void SetPadButtonState(PadButton button, bool held);
  // Out-of-range values are clamped, a non-finite one reads 0. A trigger also drives its
  // PadButton: down past 0.5, up again below 0.3.
  void SetPadAxis(PadAxis axis, float value);
  // A source that holds an action itself, whatever its bindings (the touch buttons).
  void SetActionState(ActionId action, bool held);
  // The interface used this pad button this frame (menu focus): the game does not see it.
  void TakePadButton(PadButton b) { padTaken_[PadIndex(b)] = true; }
  // The interface took the pointer or the keyboard this frame: the game does not see them
  // (a taken pointer's motion does not turn the "Mouse X" and "Mouse Y" axes either).
  void TakePointer() { pointerTaken_ = true; }
  void TakeKeyboard() { keyboardTaken_ = true; }
  bool KeyboardTaken() const { return keyboardTaken_; }
  // Keys and buttons as the devices hold them, taken or not: for an interface layer that
  // takes them and routes them itself.
  bool DeviceKey(Key key) const { return Held(key); }
  bool DeviceButton(int button) const;

  // The actions there are, each bound to its defaults (InstallEngine gives the game's).
  void SetActions(const InputActionTable& table);
  InputBindings bindings;  // which keys and pad buttons the actions are; set, not fed

 private:
  friend struct InputFrame;  // records and replays the fed state (platform/input/input_frame.h)
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  bool Held(Key k) const { return keys_[Index(k)].held; }
  static size_t PadIndex(PadButton b) { return static_cast<size_t>(b); }
  const KeyState& PadState(PadButton b) const { return padButtons_[PadIndex(b)]; }
  bool PadTaken(PadButton b) const { return padTaken_[PadIndex(b)]; }
  bool KeyBindingHeld(KeyBinding k) const;
  float WalkAxis(ActionId plus, ActionId minus, Key plusArrow, Key minusArrow) const;

  std::array<KeyState, static_cast<size_t>(Key::Count)> keys_{};
  std::array<KeyState, 3> buttons_{};
  static constexpr size_t kPadButtons = static_cast<size_t>(PadButton::Count);
  std::array<KeyState, kPadButtons> padButtons_{};
  std::array<bool, kPadButtons> padTaken_{};
  std::array<float, static_cast<size_t>(PadAxis::Count)> padAxes_{};
  std::vector<KeyState> actionFeeds_;  // SetActionState, one per action
  bool padConnected_ = false;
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
