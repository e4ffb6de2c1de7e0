/*
 * Edits one line of UTF-8 text at a caret and reports changes and submissions. The caret is a byte
 * offset that the editing methods keep on code point boundaries, while limits and caret moves
 * count code points. Edits end in Changed(), which tells code listeners first and authored calls
 * second. Focus is held by the UiService, not here, so the focus methods ask it or tell it.
 */
#include "platform/ui/text_input.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/ui_service.h"
#include "platform/ui/value_event.h"

namespace diner {

DINER_REGISTER(TextInput) {
  type.Base<Component>()
      .Field("text", &TextInput::text)
      .Field("placeholder", &TextInput::placeholder)
      .Field("characterLimit", &TextInput::characterLimit)
      .Field("interactable", &TextInput::interactable)
      .Field("fontSize", &TextInput::fontSize)
      .Field("textColor", &TextInput::textColor)
      .Field("placeholderColor", &TextInput::placeholderColor)
      .Field("backgroundColor", &TextInput::backgroundColor)
      .Field("onValueChangedCalls", &TextInput::onValueChangedCalls)
      .Field("onSubmitCalls", &TextInput::onSubmitCalls)
      .State("focused", &TextInput::IsFocused)
      .Operation("SetText", &TextInput::SetText)
      .Operation("Focus", &TextInput::Focus)
      .Operation("Blur", &TextInput::Blur)
      .Operation("MoveCaretToEnd", &TextInput::MoveCaretToEnd)
      .Operation("Submit", &TextInput::Submit);
}

namespace {

size_t CodePointCount(std::string_view s) {
  size_t n = 0;
  for (size_t pos = 0; pos < s.size(); ++n)
    NextCodePoint(s, pos);
  return n;
}

// The byte offset after `count` code points of `s` (its size when it has fewer).
size_t OffsetOf(std::string_view s, size_t count) {
  size_t pos = 0;
  for (size_t n = 0; n < count && pos < s.size(); ++n)
    NextCodePoint(s, pos);
  return pos;
}

// The start of the code point that ends at `pos`.
size_t PreviousBoundary(std::string_view s, size_t pos) {
  // Steps back over continuation bytes to the lead byte, at most four bytes in all, so malformed
  // text cannot send it further.
  if (pos == 0) return 0;
  size_t p = pos - 1;
  while (p > 0 && (static_cast<unsigned char>(s[p]) & 0xc0) == 0x80 && pos - p < 4)
    --p;
  return p;
}

}  // namespace

// Setting the text it already has, once cut to the limit, tells nobody but still moves the caret
// to the end.
void TextInput::SetText(std::string value) {
  const std::string before = text;
  SetTextWithoutNotify(std::move(value));
  if (text != before) Changed();
}

void TextInput::SetTextWithoutNotify(std::string value) {
  // Cuts between code points, never inside one. A limit of 0 or less means no limit.
  if (characterLimit > 0) value.resize(OffsetOf(value, static_cast<size_t>(characterLimit)));
  text = std::move(value);
  caret_ = text.size();
}

void TextInput::Focus() {
  if (!IsActiveAndEnabled()) return;
  if (UiService* ui = GetWorld().GetService<UiService>()) ui->SetFocus(this);
}

void TextInput::Blur() {
  UiService* ui = GetWorld().GetService<UiService>();
  if (ui && ui->Focused() == this) ui->SetFocus(nullptr);
}

bool TextInput::IsFocused() const {
  const UiService* ui = GetWorld().GetService<UiService>();
  return ui && ui->Focused() == this;
}

void TextInput::MoveCaretToEnd() {
  caret_ = text.size();
}

// Filters the input, cuts it to the room left, then inserts it at the caret. Input with nothing
// left after that changes nothing and sends no event.
void TextInput::InsertText(std::string_view utf8) {
  if (!interactable) return;
  std::string clean;
  for (size_t pos = 0; pos < utf8.size();) {
    const size_t start = pos;
    const char32_t cp = NextCodePoint(utf8, pos);
    // Malformed bytes decode as U+FFFD and are dropped here, along with newlines and tabs.
    if (cp < 0x20 || cp == 0x7f || cp == 0xfffd) continue;  // one line, no control bytes
    clean.append(utf8.substr(start, pos - start));
  }
  if (characterLimit > 0) {
    // The min keeps the unsigned subtraction from wrapping when the text is already over the
    // limit. With a limit of 10 and 8 code points present, room is 2, and "héllo" is cut to "hé",
    // 3 bytes.
    const size_t room = static_cast<size_t>(characterLimit) -
                        std::min(static_cast<size_t>(characterLimit), CodePointCount(text));
    clean.resize(OffsetOf(clean, room));
  }
  if (clean.empty()) return;
  // `text` is also a registered field and can be replaced without the caret, so the offset is
  // brought back into range before use.
  caret_ = std::min(caret_, text.size());
  text.insert(caret_, clean);
  caret_ += clean.size();
  Changed();
}

void TextInput::Backspace() {
  caret_ = std::min(caret_, text.size());
  if (!interactable || caret_ == 0) return;
  const size_t start = PreviousBoundary(text, caret_);
  text.erase(start, caret_ - start);
  caret_ = start;
  Changed();
}

void TextInput::DeleteForward() {
  caret_ = std::min(caret_, text.size());
  if (!interactable || caret_ >= text.size()) return;
  // Decoding from the caret finds where the next code point ends, so all its bytes go together.
  size_t end = caret_;
  NextCodePoint(text, end);
  text.erase(caret_, end - caret_);
  Changed();
}

// Negative counts move left, positive ones right; the caret stops at either end of the text.
void TextInput::MoveCaret(int codePoints) {
  caret_ = std::min(caret_, text.size());
  for (; codePoints < 0 && caret_ > 0; ++codePoints)
    caret_ = PreviousBoundary(text, caret_);
  for (; codePoints > 0 && caret_ < text.size(); --codePoints)
    NextCodePoint(text, caret_);
}

void TextInput::Submit() {
  // Listeners may change or clear the text: each gets the submitted one.
  const std::string submitted = text;
  onSubmit.Invoke(submitted);
  InvokeWithValue(onSubmitCalls, submitted, GetWorld());
}

void TextInput::Changed() {
  // A copy, so a listener that edits the text does not alter what later listeners receive for this
  // change.
  const std::string now = text;
  onValueChanged.Invoke(now);
  InvokeWithValue(onValueChangedCalls, now, GetWorld());
}

void TextInput::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  Focus();
  // The caret goes to the end wherever the press landed.
  MoveCaretToEnd();
}

void TextInput::OnDisable() {
  // Blur() gives up the focus only if this input holds it, so disabling one input leaves another's
  // focus alone.
  Blur();
}

}  // namespace diner
