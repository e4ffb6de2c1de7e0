// Every row of the settings table, driven the same way in the menu room: each has its one
// control on the screens, nothing stored gives its default, a stored value outside it falls
// back with one warning, and a console write is taken as the row says, stored, shown on its
// control and in the inspector, and read back by the next launch.
#include <cmath>
#include <cstdio>
#include <string>

#include "game/settings_table.h"
#include "platform/devtools/inspector_model.h"
#include "platform/ui/slider.h"
#include "tests/ui/screens_fixture.h"
#include "ui/console.h"
#include "ui/controls_screen.h"
#include "ui/setting_apply.h"
#include "ui/setting_slider.h"
#include "ui/settings_bar.h"

namespace diner::test {
namespace {

std::string Text(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// A value inside the row that is not its default, and one outside it.
float OtherValue(const SettingRow& row) {
  if (row.kind == SettingKind::Choice) return row.defaultValue == row.hi ? row.lo : row.hi;
  const float value = row.lo + (row.hi - row.lo) * 0.75f;
  return row.whole ? std::round(value) : value;
}
float OutsideValue(const SettingRow& row) {
  if (row.hi < 0) return 99;
  return row.kind == SettingKind::Slider ? row.hi + (row.hi - row.lo) + 1 : row.hi + 1;
}

class SettingsTableTest : public ScreensTest {
 protected:
  // The screens' one control bound to the row (counted), or null.
  Component* ControlOf(const SettingRow& row, int* count = nullptr) const {
    Component* found = nullptr;
    int n = 0;
    for (SettingSlider* s : world->FindAll<SettingSlider>(true))
      if (s->setting == row.key) found = s, ++n;
    for (SettingsBar* b : world->FindAll<SettingsBar>(true))
      if (b->setting == row.key) found = b, ++n;
    if (count) *count = n;
    return found;
  }
  // What the control shows: a slider's value, a choice's index.
  float ShownOn(const SettingRow& row) const {
    Component* control = ControlOf(row);
    if (auto* s = dynamic_cast<SettingSlider*>(control)) return s->slider->value;
    if (auto* b = dynamic_cast<SettingsBar*>(control))
      return static_cast<float>(b->currentSettingsGroupID);
    return NAN;
  }
  float StoredValue(const SettingRow& row) const {
    return row.kind == SettingKind::Slider ? Stored().GetFloat(row.key, NAN)
                                           : static_cast<float>(Stored().GetInt(row.key, -9));
  }
  void Store(const SettingRow& row, float value) const {
    if (row.kind == SettingKind::Slider)
      Stored().SetFloat(row.key, value);
    else
      Stored().SetInt(row.key, static_cast<int>(value));
  }
  // Every row starts: the settings screen, then the controls screen, opened once.
  void OpenScreens() {
    ui->OpenSettings(false);
    Run(0.1f);
    world->Find("/UI/Controls")->GetComponent<ControlsScreen>()->Open();
    Run(0.1f);
  }
  // The row as the launch finds it when nothing is stored.
  float Default(const SettingRow& row) const {
    return row.defaultValue >= 0 ? row.defaultValue : (world->screen.FullScreen() ? 1.0f : 0.0f);
  }
  Console& TheConsole() const { return *Console::instance; }
};

TEST_F(SettingsTableTest, EachRowHasOneControlOnTheScreens) {
  for (const SettingRow* row : SettingsTable()) {
    SCOPED_TRACE(row->key);
    int count = 0;
    Component* control = ControlOf(*row, &count);
    // The resolution's row is its own: its list is the machine's.
    EXPECT_EQ(count, row->hi < 0 ? 0 : 1);
    if (!control) continue;
    EXPECT_EQ(dynamic_cast<SettingSlider*>(control) != nullptr, row->kind == SettingKind::Slider);
  }
}

TEST_F(SettingsTableTest, NothingStoredGivesEachRowItsDefault) {
  Stored().DeleteAll();
  Launch();
  OpenScreens();
  EXPECT_EQ(WarningsSince(0, "settings:"), 0);
  for (const SettingRow* row : SettingsTable()) {
    if (row->hi < 0) continue;
    SCOPED_TRACE(row->key);
    EXPECT_FLOAT_EQ(ShownOn(*row), Default(*row));
    EXPECT_FLOAT_EQ(SettingInEffect(*world, *row), Default(*row));
  }
}

TEST_F(SettingsTableTest, AStoredValueOutsideItsRowFallsBackWithOneWarning) {
  for (const SettingRow* row : SettingsTable()) {
    SCOPED_TRACE(row->key);
    Stored().DeleteAll();
    Store(*row, OutsideValue(*row));
    Launch();
    const std::string quoted = "\"" + std::string(row->key) + "\"";
    EXPECT_EQ(WarningsSince(0, quoted), 1);
    OpenScreens();  // the controls show the default without a second warning
    EXPECT_EQ(WarningsSince(0, quoted), 1);
    if (row->hi >= 0) {
      EXPECT_FLOAT_EQ(ShownOn(*row), Default(*row));
    }
  }
}

TEST_F(SettingsTableTest, AConsoleWriteIsStoredShownAndReadBack) {
  for (const SettingRow* row : SettingsTable()) {
    SCOPED_TRACE(row->key);
    Stored().DeleteAll();
    Launch();
    const float value = OtherValue(*row);
    TheConsole().Run(row->key + (" " + Text(value)));
    if (row->hi < 0) {  // chosen on the screen only: refused, nothing stored
      EXPECT_NE(TheConsole().LastLine().find("settings screen"), std::string::npos);
      EXPECT_FALSE(Stored().HasKey(row->key));
      continue;
    }
    EXPECT_EQ(TheConsole().LastLine(), row->key + (" set to = " + Text(value)));
    EXPECT_FLOAT_EQ(StoredValue(*row), value);
    EXPECT_FLOAT_EQ(ShownOn(*row), value);  // before the screen was ever opened
    EXPECT_FLOAT_EQ(SettingInEffect(*world, *row), value);

    // The inspector shows the control's row and what is stored.
    InspectorModel inspector(*world);
    inspector.Select(&ControlOf(*row)->Owner());
    inspector.Refresh();
    bool seen = false;
    for (const auto& component : inspector.Components())
      for (const auto& field : component.fields) {
        if (field.info->name == "stored") {
          EXPECT_FLOAT_EQ(static_cast<float>(field.value.AsNumber()), value);
          seen = true;
        }
        if (field.info->name == "row") {
          EXPECT_NE(field.value.AsString().find(row->appliedBy), std::string::npos);
        }
      }
    EXPECT_TRUE(seen);

    // Outside the row: a slider takes its end, a choice is refused and keeps what it had.
    TheConsole().Run(row->key + (" " + Text(OutsideValue(*row))));
    EXPECT_FLOAT_EQ(StoredValue(*row), row->kind == SettingKind::Slider ? row->hi : value);
    if (row->kind == SettingKind::Choice) {
      EXPECT_NE(TheConsole().LastLine().find("whole number"), std::string::npos);
    }

    Launch();
    OpenScreens();
    const float kept = row->kind == SettingKind::Slider ? row->hi : value;
    EXPECT_FLOAT_EQ(ShownOn(*row), kept);
    EXPECT_FLOAT_EQ(SettingInEffect(*world, *row), kept);
  }
}

}  // namespace
}  // namespace diner::test
