// The controls in the settings file: rebound keys and the pad settings read back after a
// restart, and a hand-edited file with a value that names no key, or a key two actions
// claim, gives those actions their defaults with a warning naming the stored key.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "game/settings_table.h"
#include "platform/core/log.h"
#include "platform/data/settings.h"
#include "ui/stored_bindings.h"

namespace diner {
namespace {

class StoredBindingsTest : public ::testing::Test {
 protected:
  StoredBindingsTest() {
    log.AddListener([this](const LogEntry& e) {
      if (e.type == LogType::Warning) warnings.push_back(e.message);
    });
  }
  InputBindings Loaded() {
    InputBindings b(GameInputActions());
    b.Rebind(InputAction::Use, KeyBinding::OfKey(Key::Q));  // loading must replace this
    LoadStoredBindings(&settings, log, b);
    return b;
  }
  Log log;
  Settings settings{log, ""};
  std::vector<std::string> warnings;
};

TEST_F(StoredBindingsTest, RebindingsAndPadSettingsReadBack) {
  InputBindings b(GameInputActions());
  ASSERT_EQ(b.Rebind(InputAction::Use, KeyBinding::OfKey(Key::F)), "");
  ASSERT_EQ(b.Rebind(InputAction::Crouch, KeyBinding::OfMouse(2)), "");
  ASSERT_EQ(b.Rebind(InputAction::WalkForward, KeyBinding::OfKey(Key::Up)), "");
  ASSERT_EQ(b.Rebind(InputAction::Use, KeyBinding::OfKey(Key::W)), "");  // free now
  b.padSensitivity = 2.5f;
  b.padDeadZone = 0.35f;
  StoreBindings(&settings, b);
  const InputBindings back = Loaded();
  for (int i = 0; i < kInputActionCount; ++i) {
    const auto a = static_cast<InputAction>(i);
    EXPECT_EQ(back.Keys(a), b.Keys(a)) << ActionName(a);
  }
  EXPECT_FLOAT_EQ(back.padSensitivity, 2.5f);
  EXPECT_FLOAT_EQ(back.padDeadZone, 0.35f);
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(BindingKey(InputAction::WalkForward), "bindWalkForward");
}

// Settings files written by earlier builds name the actions by these keys.
TEST(StoredBindingKeys, EveryActionKeepsItsStoredKey) {
  const char* const keys[] = {"bindWalkForward", "bindWalkBack", "bindWalkLeft", "bindWalkRight",
                              "bindPress",       "bindDropZoom", "bindUse",      "bindCrouch",
                              "bindPause",       "bindConsole"};
  ASSERT_EQ(std::size(keys), static_cast<size_t>(kInputActionCount));
  for (int i = 0; i < kInputActionCount; ++i)
    EXPECT_EQ(BindingKey(ActionId(i)), keys[i]);
}

TEST_F(StoredBindingsTest, NothingStoredIsTheDefaultsQuietly) {
  const InputBindings b = Loaded();
  EXPECT_EQ(b.Keys(InputAction::Use), KeyBinding::OfKey(Key::E));
  EXPECT_TRUE(warnings.empty());
  InputBindings none(GameInputActions());
  LoadStoredBindings(nullptr, log, none);
  EXPECT_EQ(none.Keys(InputAction::Pause), KeyBinding::OfKey(Key::Escape));
}

TEST_F(StoredBindingsTest, ABadStoredBindingFallsBackToTheDefaultWithAWarning) {
  const struct {
    const char* what;
    std::string key;
    bool isInt;
    float value;
  } cases[] = {
      {"a float", "bindUse", false, 3.5f},
      {"no key's number", "bindUse", true, 99999},
      {"a negative number", "bindUse", true, -1},
      {"Key::None", "bindUse", true, 0},
  };
  for (const auto& c : cases) {
    settings.DeleteAll();
    warnings.clear();
    if (c.isInt)
      settings.SetInt(c.key, static_cast<int>(c.value));
    else
      settings.SetFloat(c.key, c.value);
    const InputBindings b = Loaded();
    EXPECT_EQ(b.Keys(InputAction::Use), KeyBinding::OfKey(Key::E)) << c.what;
    ASSERT_EQ(warnings.size(), 1u) << c.what;
    EXPECT_NE(warnings[0].find("\"bindUse\""), std::string::npos) << warnings[0];
  }
}

TEST_F(StoredBindingsTest, AKeyTwoActionsClaimStaysWithTheFirst) {
  settings.SetInt("bindUse", KeyBinding::OfKey(Key::F).Code());
  settings.SetInt("bindCrouch", KeyBinding::OfKey(Key::F).Code());
  const InputBindings b = Loaded();
  EXPECT_EQ(b.Keys(InputAction::Use), KeyBinding::OfKey(Key::F));
  EXPECT_EQ(b.Keys(InputAction::Crouch), KeyBinding::OfKey(Key::LeftControl));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("\"bindCrouch\""), std::string::npos) << warnings[0];
  // A stored key that is another action's default leaves that action without a key (it
  // says so) rather than two actions on one key.
  settings.DeleteAll();
  warnings.clear();
  settings.SetInt("bindUse", KeyBinding::OfKey(Key::W).Code());
  const InputBindings c = Loaded();
  EXPECT_EQ(c.Keys(InputAction::Use), KeyBinding::OfKey(Key::W));
  EXPECT_FALSE(c.Keys(InputAction::WalkForward).Bound());
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(StoredBindingsTest, PadSettingsOutOfRangeFallBack) {
  settings.SetFloat(setting::kPadSensitivity.key, 40);
  settings.SetFloat(setting::kPadDeadZone.key, -0.5f);
  const InputBindings b = Loaded();
  EXPECT_EQ(b.padSensitivity, InputBindings::kDefaultPadSensitivity);
  EXPECT_EQ(b.padDeadZone, InputBindings::kDefaultDeadZone);
  EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
}  // namespace diner
