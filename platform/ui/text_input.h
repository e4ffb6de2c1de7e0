// A one-line text field. A click on it (or Focus) gives it the keyboard: typed text goes in at
// the caret, Backspace and Delete remove a character, Left, Right, Home and End move the caret,
// Return submits. While a field has focus the game sees no keys (Input::TakeKeyboard), so the
// keys the field does not use itself (Up, Down, Escape, Tab, PageUp, PageDown) are passed on
// through `onKey`. A press anywhere else takes the focus away.
#pragma once

#include <string>

#include "platform/core/authored_event.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/input.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_handler.h"

namespace diner {

class TextInput : public Component, public PointerHandler {
  DINER_COMPONENT(TextInput)

 public:
  std::string text;         // UTF-8; change it through SetText
  std::string placeholder;  // shown dimmed while the text is empty
  int characterLimit = 0;   // most code points kept; 0: no limit
  bool interactable = true;
  float fontSize = 32;  // how it is drawn, canvas units
  Color textColor = Color::White();
  Color placeholderColor{1, 1, 1, 0.4f};
  Color backgroundColor{0, 0, 0, 0.6f};
  AuthoredEvent onValueChangedCalls;         // calls without an argument get the new text
  AuthoredEvent onSubmitCalls;               // calls without an argument get the submitted text
  Event<const std::string&> onValueChanged;  // every change of text, typed or set
  Event<const std::string&> onSubmit;        // Return while focused
  Event<Key> onKey;                          // keys the field passes on while focused

  // Replaces the text (cut to characterLimit) and puts the caret at its end; a change tells
  // the onValueChanged listeners.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);

  //---- Focus and caret ---------------------------------------------------------------------------
  // Gives this field the keyboard (another field loses it). Ignored while inactive.
  void Focus();
  void Blur();
  bool IsFocused() const;
  // Caret after the last character.
  void MoveCaretToEnd();
  // Caret position as a byte offset into `text`, always on a character boundary.
  size_t Caret() const { return caret_; }

  //---- Editing, as the service feeds it (also for tests) -----------------------------------------
  void InsertText(std::string_view utf8);  // at the caret; control characters are dropped
  void Backspace();
  void DeleteForward();
  void MoveCaret(int codePoints);
  void Submit();

  void OnPointerDown(const PointerEvent& e) override;
  void OnDisable() override;

 private:
  void Changed();
  size_t caret_ = 0;
};

}  // namespace diner
