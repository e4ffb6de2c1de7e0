/*
 * Turns a key binding into the name shown to the player. A known mouse button is looked up first,
 * then the table of specially named keys, and what is left falls back to the stored key name in
 * capitals.
 */
#include "ui/key_names.h"

#include <cctype>
#include <string_view>

namespace diner {
namespace {

struct KeyWords {
  Key key;
  std::string_view en;
  std::string_view zh;  // "" when Chinese keyboards print the English
};

// The keys whose printed name is not their stored one in capitals.
constexpr KeyWords kKeyWords[] = {
    {Key::None, "None", "无"},
    {Key::Escape, "Esc", ""},
    {Key::Return, "Enter", "回车"},
    {Key::Space, "Space", "空格"},
    {Key::Tab, "Tab", ""},
    {Key::Backspace, "Backspace", "退格"},
    {Key::Delete, "Delete", "删除"},
    {Key::BackQuote, "`", ""},
    {Key::LeftControl, "Left Ctrl", "左Ctrl"},
    {Key::RightControl, "Right Ctrl", "右Ctrl"},
    {Key::LeftShift, "Left Shift", "左Shift"},
    {Key::RightShift, "Right Shift", "右Shift"},
    {Key::LeftAlt, "Left Alt", "左Alt"},
    {Key::RightAlt, "Right Alt", "右Alt"},
    {Key::Up, "Up Arrow", "方向键上"},
    {Key::Down, "Down Arrow", "方向键下"},
    {Key::Left, "Left Arrow", "方向键左"},
    {Key::Right, "Right Arrow", "方向键右"},
    {Key::Home, "Home", ""},
    {Key::End, "End", ""},
    {Key::PageUp, "Page Up", ""},
    {Key::PageDown, "Page Down", ""},
};

// Indexed by the binding's mouseButton, so the order matters: 0 is left, 1 right, 2 middle. The
// key field plays no part in this lookup.
constexpr KeyWords kMouseWords[] = {
    {Key::None, "Left Mouse", "鼠标左键"},
    {Key::None, "Right Mouse", "鼠标右键"},
    {Key::None, "Middle Mouse", "鼠标中键"},
};

std::string InLanguage(const KeyWords& words, bool english) {
  return std::string(english || words.zh.empty() ? words.en : words.zh);
}

}  // namespace

std::string PlayerKeyName(const KeyBinding& binding, bool english) {
  // A negative mouseButton means the binding is not a mouse button, and the key decides. An
  // unbound key matches the table's first row and reads "None" or "无".
  if (binding.mouseButton >= 0 && binding.mouseButton < static_cast<int>(std::size(kMouseWords)))
    return InLanguage(kMouseWords[binding.mouseButton], english);
  for (const KeyWords& words : kKeyWords)
    if (words.key == binding.key) return InLanguage(words, english);
  // Letters, digits and function keys are printed as their names in capitals: "W", "F11".
  std::string name(KeyName(binding.key));
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF.
  for (char& c : name)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace diner
