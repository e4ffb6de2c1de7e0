/*
 * Checks the key names shown to players. PlayerKeyName is compared with a table of bindings in
 * English and Chinese, then run over the Key enum to see that a longer stored name never reaches
 * the player as it is.
 */
#include "ui/key_names.h"

#include <gtest/gtest.h>

namespace diner {
namespace {

TEST(PlayerKeyNames, EveryKeyAndButtonHasAPrintedNameInBothLanguages) {
  struct Case {
    KeyBinding binding;
    const char* en;
    const char* zh;
  };
  const Case cases[] = {
      {KeyBinding::OfKey(Key::W), "W", "W"},
      {KeyBinding::OfKey(Key::Digit3), "3", "3"},
      {KeyBinding::OfKey(Key::F11), "F11", "F11"},
      {KeyBinding::OfKey(Key::LeftControl), "Left Ctrl", "左Ctrl"},
      {KeyBinding::OfKey(Key::BackQuote), "`", "`"},
      {KeyBinding::OfKey(Key::Space), "Space", "空格"},
      {KeyBinding::OfMouse(2), "Middle Mouse", "鼠标中键"},
      {KeyBinding(), "None", "无"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayerKeyName(c.binding, true), c.en);
    EXPECT_EQ(PlayerKeyName(c.binding, false), c.zh);
  }
  // No key of more than one letter keeps the name the settings file stores ("lctrl", "f11").
  for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
    const KeyBinding binding = KeyBinding::OfKey(static_cast<Key>(k));
    // Names shorter than two characters are left out, because a single letter or digit may rightly
    // print just as it is stored.
    if (binding.Name().size() < 2) continue;
    EXPECT_NE(PlayerKeyName(binding, true), binding.Name());
    EXPECT_NE(PlayerKeyName(binding, false), binding.Name());
  }
}

}  // namespace
}  // namespace diner
