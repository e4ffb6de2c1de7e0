// The settings screen: every setting stored and read back after a restart, bad stored values
// falling back alone, the row values and the hover name following the language, and the rows
// fitting the window or scrolling into it.
#include <functional>
#include <set>
#include <string>

#include "game/settings_table.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "player/player_controller.h"
#include "story/dialog_controller.h"
#include "tests/ui/screens_fixture.h"
#include "ui/controls_screen.h"
#include "ui/localization.h"
#include "ui/setting_slider.h"
#include "ui/settings_bar.h"

namespace diner::test {
namespace {

// The trailing slash matters: row paths are appended directly, so "VolumeRow/Slider" becomes
// "/UI/Settings/View/Rows/VolumeRow/Slider".
constexpr const char* kRows = "/UI/Settings/View/Rows/";

// Shortcuts from a row's path to its component or text. They are public because the StoredCase
// callbacks are lambdas outside the class, which get the running test as a reference and call
// these helpers on it.
class SettingsScreenTest : public ScreensTest {
 public:
  // Opening alone is not enough: the rows start when first shown, so a tenth of a second is run
  // before anything reads or clicks them.
  void OpenSettings() {
    ui->OpenSettings(false);
    Run(0.1f);
  }
  // The path is relative to kRows and must name an existing object that carries a T, because both
  // pointers are dereferenced directly.
  template <class T>
  T& RowPart(const std::string& path) const {
    return *world->Find(kRows + path)->GetComponent<T>();
  }
  std::string TextOf(const std::string& path) const { return RowPart<Label>(path).text; }
  // Looked up through the static instance on each call, so no reference is held across a Launch().
  PlayerController& Player() const { return *PlayerController::instance; }
  float TypingScale() const { return DialogController::instance->typingTimeScale; }
};

// The settings table is what the screen shows: every slider has its row's range and shows its
// number beside it, every default lies in its row, and no two rows share a stored key.
TEST_F(SettingsScreenTest, TheSlidersTakeTheirRangesFromTheSettingsTable) {
  std::set<std::string> keys;
  for (const SettingRow* row : SettingsTable()) {
    SCOPED_TRACE(row->key);
    // insert().second is false when the key is already in the set, so a second row with the same
    // stored key fails here. Two such rows would overwrite each other's value.
    EXPECT_TRUE(keys.insert(row->key).second);
    EXPECT_EQ(FindSetting(row->key), row);
    // A negative default or upper bound marks a row whose value comes from the machine, such as
    // the window's full-screen state or the list of resolutions, so there is no fixed range to
    // compare with.
    if (row->defaultValue >= 0 && row->hi >= 0) {
      EXPECT_GE(row->defaultValue, row->lo);
      EXPECT_LE(row->defaultValue, row->hi);
    }
  }
  // A path with a leading slash is taken from the root of the world; the others are relative to
  // kRows. Both kinds are needed because the pad sliders sit on the controls screen, not among the
  // settings rows.
  const struct {
    const char* slider;
    const SettingRow& row;
  } sliders[] = {{"VolumeRow/Slider", setting::kVolume},
                 {"SensitivityRow/Slider", setting::kSensitivity},
                 {"FieldOfViewRow/Slider", setting::kFieldOfView},
                 {"/UI/Controls/PadSensitivityRow/Slider", setting::kPadSensitivity},
                 {"/UI/Controls/PadDeadZoneRow/Slider", setting::kPadDeadZone}};
  OpenSettings();  // the rows start when first shown
  // The two pad sliders belong to this screen, so it has to be opened and run as well before their
  // ranges are read.
  world->Find("/UI/Controls")->GetComponent<ControlsScreen>()->Open();
  Run(0.1f);
  for (const auto& c : sliders) {
    SCOPED_TRACE(c.slider);
    const std::string path = c.slider[0] == '/' ? c.slider : kRows + std::string(c.slider);
    const GameObject& object = *world->Find(path);
    const Slider& slider = *object.GetComponent<Slider>();
    EXPECT_EQ(slider.minValue, c.row.lo);
    EXPECT_EQ(slider.maxValue, c.row.hi);
    // The SettingSlider sits on the row object, the parent of the slider itself, and holds the
    // link to the label that shows the number.
    const Label* value = object.Parent()->GetComponent<SettingSlider>()->valueText.Get();
    ASSERT_NE(value, nullptr);
    EXPECT_NE(value->text, "");
    // The expected text is built from the slider's live value, so the check holds whatever value
    // the slider starts with.
    EXPECT_EQ(value->text, ShownValue(c.row, slider.value));
  }
  EXPECT_EQ(ShownValue(setting::kVolume, 0.75f), "75%");
}

// One round trip: change acts in the first launch, stored is what the settings must then hold
// under key, and check runs in the second launch. Everything check sees must therefore have come
// from the stored value.
struct StoredCase {
  const char* name;
  std::function<void(SettingsScreenTest&)> change;  // on the open settings screen
  const char* key;
  float stored;
  std::function<void(SettingsScreenTest&)> check;  // after a restart, the screen open
};

TEST_F(SettingsScreenTest, EachSettingIsStoredAndReadBackAfterARestart) {
  // Each change starts from the defaults, so one click has a known result: text speed goes from
  // index 1 (normal) to 0 (slow), and invert look from 0 to 1. The expected texts are Chinese
  // except in the language case, since language 0 is the default.
  const StoredCase cases[] = {
      {"field of view",
       [](SettingsScreenTest& t) { t.RowPart<Slider>("FieldOfViewRow/Slider").SetValue(90); },
       "fieldOfView", 90,
       [](SettingsScreenTest& t) {
         EXPECT_EQ(t.Player().FieldOfView(), 90);
         EXPECT_EQ(t.Player().mainCamera->fieldOfView, 90);
         EXPECT_EQ(t.RowPart<Slider>("FieldOfViewRow/Slider").value, 90);
         EXPECT_EQ(t.TextOf("FieldOfViewRow/Value"), "90°");
       }},
      {"invert look",
       [](SettingsScreenTest& t) { t.RowPart<SettingsBar>("InvertLookRow").ClickNext(); },
       "invertLook", 1,
       [](SettingsScreenTest& t) {
         EXPECT_TRUE(t.Player().invertLook);
         EXPECT_EQ(t.RowPart<SettingsBar>("InvertLookRow").currentSettingsGroupID, 1);
         EXPECT_EQ(t.TextOf("InvertLookRow/Value"), "开");
       }},
      {"text speed",
       [](SettingsScreenTest& t) { t.RowPart<SettingsBar>("TextSpeedRow").ClickPrevious(); },
       "textSpeed", 0,
       [](SettingsScreenTest& t) {
         // The scale stretches the typing time: slow gives 2 where the normal speed gives 1.
         EXPECT_EQ(t.TypingScale(), 2);
         EXPECT_EQ(t.TextOf("TextSpeedRow/Value"), "慢");
       }},
      {"language", [](SettingsScreenTest&) { Localization::instance->ToggleLanguage(); },
       "language", 1,
       [](SettingsScreenTest& t) {
         EXPECT_TRUE(Localization::instance->English());
         EXPECT_EQ(t.TextOf("LanguageRow/Value"), "English");
       }},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before the first launch so that nothing from the previous case is loaded. The second
    // launch below has no such call, which is what makes it a restart with the settings kept.
    Stored().DeleteAll();
    Launch();
    OpenSettings();
    c.change(*this);
    // The fallback of -1 equals none of the expected values (90, 1, 0, 1), so a key that was never
    // written fails even where 0 is expected.
    EXPECT_EQ(Stored().GetFloat(c.key, -1), c.stored);
    Launch();
    OpenSettings();
    c.check(*this);
  }
}

// The value is written straight into the settings, past the controls, as a hand-edited file would
// have it. The key is also the text by which the warning is found.
struct BadCase {
  const char* name;
  std::function<void(Settings&)> write;
  const char* key;
};

TEST_F(SettingsScreenTest, ABadStoredValueFallsBackAloneWithOneWarning) {
  const BadCase cases[] = {
      {"field of view far out", [](Settings& s) { s.SetFloat("fieldOfView", 500); }, "fieldOfView"},
      {"field of view below the range", [](Settings& s) { s.SetFloat("fieldOfView", 10); },
       "fieldOfView"},
      {"invert neither 0 nor 1", [](Settings& s) { s.SetInt("invertLook", 2); }, "invertLook"},
      {"invert as a fraction", [](Settings& s) { s.SetFloat("invertLook", 0.5f); }, "invertLook"},
      {"text speed past the list", [](Settings& s) { s.SetInt("textSpeed", 4); }, "textSpeed"},
      {"negative text speed", [](Settings& s) { s.SetInt("textSpeed", -1); }, "textSpeed"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Stored().DeleteAll();
    // A good value stored next to the bad one. It differs from what is under test, so the check
    // further down shows that the fallback touches the bad key alone.
    Stored().SetFloat(setting::kSensitivity.key, 2.5f);
    c.write(Stored());
    Launch();
    EXPECT_EQ(WarningsSince(0, c.key), 1);
    // All three settings are checked in every case, not just the bad one, so a fallback that
    // disturbed a neighbour would show too.
    EXPECT_EQ(Player().FieldOfView(), PlayerController::kNormalFov);
    EXPECT_FALSE(Player().invertLook);
    EXPECT_EQ(TypingScale(), 1);
    EXPECT_FLOAT_EQ(Player().mouseSensitivity, 2.5f);  // nothing else is lost
    OpenSettings();  // the rows show the default without a second warning
    EXPECT_EQ(WarningsSince(0, c.key), 1);
    EXPECT_EQ(TextOf("InvertLookRow/Value"), "关");
    EXPECT_EQ(TextOf("TextSpeedRow/Value"), "正常");
    EXPECT_EQ(TextOf("FieldOfViewRow/Value"), "60°");
  }
}

TEST_F(SettingsScreenTest, RowValuesFollowTheLanguageSwitch) {
  Launch("diner");
  OpenSettings();
  RowPart<SettingsBar>("TextSpeedRow").ClickNext();
  EXPECT_EQ(TextOf("TextSpeedRow/Value"), "快");
  // No frame is run between the switch and the checks, so the labels have to be rewritten within
  // ToggleLanguage() itself. The chosen index stays: "快" becomes "Fast" and later "快" again.
  Localization::instance->ToggleLanguage();
  EXPECT_EQ(TextOf("TextSpeedRow/Value"), "Fast");
  EXPECT_EQ(TextOf("InvertLookRow/Value"), "Off");
  EXPECT_EQ(TextOf("FullScreenRow/Value"), "Off");
  EXPECT_EQ(TextOf("InvertLookRow/Caption"), "Invert look");
  Localization::instance->ToggleLanguage();
  EXPECT_EQ(TextOf("TextSpeedRow/Value"), "快");
  EXPECT_EQ(TextOf("FieldOfViewRow/Caption"), "视野");
}

// The controls screen's rows are written by code: they follow the language when it opens.
TEST_F(SettingsScreenTest, TheControlsScreenSpeaksThePlayersLanguage) {
  Launch("diner");
  OpenSettings();
  auto& controls = *world->Find("/UI/Controls")->GetComponent<ControlsScreen>();
  const auto text = [&](const std::string& path) {
    return world->Find("/UI/Controls/" + path)->GetComponent<Label>()->text;
  };
  // Keys by the names players know, not the names the settings file keeps ("lctrl").
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Rows/Row4/Text", "按下/投掷: 鼠标左键"}, {"Rows/Row6/Text", "使用: E"},
      {"Rows/Row7/Text", "蹲下: 左Ctrl"},        {"Rows/Row8/Text", "暂停: Esc"},
      {"Rows/Row9/Text", "控制台: `"},           {"Title", "按键"}};
  // Matched to rows by index, so both lists need the same order and length.
  const std::vector<std::string> english = {"Press, throw: Left Mouse",
                                            "Use: E",
                                            "Crouch: Left Ctrl",
                                            "Pause: Esc",
                                            "Console: `",
                                            "Controls"};
  controls.Open();
  for (const auto& [path, shown] : rows)
    EXPECT_EQ(text(path), shown);
  controls.Close();
  Localization::instance->ToggleLanguage();
  controls.Open();
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(text(rows[i].first), english[i]);
  // A refused key names it the same way.
  controls.ChooseAction(0);
  // A frame passes between choosing the action and the tap, so the key arrives in a later frame
  // than the choice.
  world->Frame(kFrame);
  Tap(Key::LeftControl);
  EXPECT_EQ(text("Message"), "Left Ctrl is already used by Crouch");
  // So do the wait, its cancel and the reset, in one language at a time.
  const auto says = [&](const std::string& english, const std::string& chinese) {
    EXPECT_EQ(text("Message"), Localization::instance->English() ? english : chinese);
  };
  // The first round runs in English, left on by the switch above; the toggle at its end makes the
  // second round Chinese.
  for (int language = 0; language < 2; ++language) {
    controls.ChooseAction(6);
    says("Press the new key (Esc: cancel)", "请按新的键（Esc 取消）");
    world->Frame(kFrame);
    Tap(Key::Escape);
    says("Cancelled", "已取消");
    controls.ResetToDefaults();
    says("Defaults restored", "已恢复默认");
    Localization::instance->ToggleLanguage();
  }
}

TEST_F(SettingsScreenTest, TheHoverNameFollowsTheLanguageSwitch) {
  Launch("diner");
  // The menu is hidden and the game resumed so that the player's aim can set the hover text.
  world->Find("/UI/MainMenu")->SetActive(false);
  ui->ResumeGame();
  PlayerController::instance->Teleport(Vector3(1.9f, 1, 0.2f), 0);
  PlayerController::instance->AimAt(world->Find("/Service/Bell")->Position());
  Run(0.1f);
  const Label& hover = *world->Find("/UI/HoverText")->GetComponent<Label>();
  // Stops here if the bell is not under the aim, since the check after the switch would then say
  // nothing about translation.
  ASSERT_EQ(hover.text, "服务铃");
  Localization::instance->ToggleLanguage();
  EXPECT_EQ(hover.text, "Service bell");
}

// A row is inside the scroll view's window once scrolled to.
bool Inside(const UiRect& outer, const UiRect& inner) {
  // Half a unit of tolerance on each side for rounding in the layout: an edge 0.4 outside still
  // passes, one 0.6 outside does not. Touching edges count as inside.
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.XMax() <= outer.XMax() + kSlack &&
         inner.y >= outer.y - kSlack && inner.YMax() <= outer.YMax() + kSlack;
}

TEST_F(SettingsScreenTest, TheRowsFitTheWindowOrScrollIntoView) {
  // The first three shapes, with aspect ratios of about 1.78, 1.33 and 1.33, must show all rows at
  // once; only the widest, about 2.37, must scroll.
  const struct {
    int width, height;
    bool scrolls;
  } cases[] = {{1280, 720, false}, {800, 600, false}, {1024, 768, false}, {2560, 1080, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Launch();
    // Set after the launch and before the screen opens, so the frames run by OpenSettings() lay it
    // out at this size.
    world->screen.SetActual({c.width, c.height, 60}, false);
    OpenSettings();
    const UiRect canvas = world->Find("/UI")->GetComponent<Canvas>()->Rect();
    const UiRect panel = ElementRect(*world->Find("/UI/Settings"));
    const UiRect title = ElementRect(*world->Find("/UI/Settings/Title"));
    const UiRect back = ElementRect(*world->Find("/UI/Settings/Back"));
    const UiRect view = ElementRect(*world->Find("/UI/Settings/View"));
    EXPECT_TRUE(Inside(canvas, panel));
    EXPECT_TRUE(Inside(panel, title) && Inside(panel, back) && Inside(panel, view));
    // The y axis points up: the view's top edge must not pass the title's bottom edge, and its
    // bottom edge must not pass the button's top.
    EXPECT_LE(view.YMax(), title.y);  // rows never run under the title or the back button
    EXPECT_GE(view.y, back.YMax());

    auto* scroll = world->Find("/UI/Settings/View")->GetComponent<ScrollView>();
    EXPECT_EQ(scroll->HiddenHeight() > 0, c.scrolls);
    const auto& rows = world->Find("/UI/Settings/View/Rows")->Children();
    // Also guards front() and back() below, which need a list that is not empty.
    ASSERT_GE(rows.size(), 8u);
    // Position 1 is the top of the list, where the first row must be visible, and 0 is the bottom,
    // where the last one must be.
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_TRUE(Inside(view, ElementRect(*rows.front())));
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_TRUE(Inside(view, ElementRect(*rows.back())));
    if (!c.scrolls) {
      for (const auto& row : rows)
        EXPECT_TRUE(Inside(view, ElementRect(*row))) << row->Name();
    }
  }
}

}  // namespace
}  // namespace diner::test
