// Settings rows: a plain row wraps at both ends, the resolution row offers the machine's
// modes largest first from 780 pixels up, and the menu buttons raise their sound reactions.
#include <gtest/gtest.h>

#include "game/reaction_controller.h"
#include "game/settings_table.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "ui/button_helper.h"
#include "ui/resolution_bar.h"
#include "ui/settings_bar.h"

namespace diner {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(SettingsBar, StepsWrapAtBothEnds) {
  World world;
  GameObject* row = world.CreateObject("Row");
  auto* bar = row->AddComponent<SettingsBar>();
  bar->settingsValuesGroup = {"low", "mid", "high"};
  bar->currentSettingsGroupID = 2;
  bar->valueText = world.CreateObject("Value", row)->AddComponent<Label>();
  world.Frame(kFrame);
  EXPECT_EQ(bar->valueText->text, "high");
  bar->ClickNext();
  EXPECT_EQ(bar->currentSettingsGroupID, 0);
  EXPECT_EQ(bar->valueText->text, "low");
  bar->ClickPrevious();
  EXPECT_EQ(bar->currentSettingsGroupID, 2);
  EXPECT_EQ(bar->valueText->text, "high");
  bar->StateChanged(1);  // the label only
  EXPECT_EQ(bar->valueText->text, "mid");
  EXPECT_EQ(bar->currentSettingsGroupID, 2);
}

class ResolutionBarTest : public ::testing::Test {
 protected:
  ResolutionBar* Make(std::vector<Resolution> modes, Resolution current) {
    world.screen.SetAvailable(std::move(modes));
    world.screen.SetActual(current, false);
    GameObject* row = world.CreateObject("Resolution");
    dropdown = row->AddComponent<Dropdown>();
    auto* bar = row->AddComponent<ResolutionBar>();
    bar->valueText = world.CreateObject("Value", row)->AddComponent<Label>();
    world.Frame(kFrame);
    return bar;
  }
  World world;
  Dropdown* dropdown = nullptr;
};

TEST_F(ResolutionBarTest, OffersTheWideModesLargestFirstAndSelectsTheCurrentOne) {
  ResolutionBar* bar =
      Make({{640, 480, 60}, {800, 600, 60}, {1280, 720, 60}, {1280, 720, 144}, {1920, 1080, 60}},
           {1280, 720, 60});
  const std::vector<std::string> expected = {"1920 x 1080 @ 60Hz", "1280 x 720 @ 144Hz",
                                             "1280 x 720 @ 60Hz", "800 x 600 @ 60Hz"};
  EXPECT_EQ(bar->settingsValuesGroup, expected);
  EXPECT_EQ(dropdown->options, expected);
  // Both refresh rates of the current size match: the later one wins.
  EXPECT_EQ(bar->currentSettingsGroupID, 2);
  EXPECT_EQ(dropdown->value, 2);
  EXPECT_EQ(bar->valueText->text, "1280 x 720 @ 60Hz");
}

TEST_F(ResolutionBarTest, SetResWrapsAndKeepsFullScreen) {
  ResolutionBar* bar = Make({{800, 600, 60}, {1920, 1080, 60}}, {800, 600, 60});
  world.screen.SetFullScreen(true);
  bar->SetRes(true);  // from the last entry to the first
  EXPECT_EQ(dropdown->value, 0);
  EXPECT_EQ(world.screen.Width(), 1920);
  EXPECT_TRUE(world.screen.FullScreen());
  EXPECT_EQ(bar->currentSettingsGroupID, 1);  // the row's own index is left alone
  bar->SetRes(false);
  EXPECT_EQ(dropdown->value, 1);
  EXPECT_EQ(world.screen.Width(), 800);
  bar->ClickNext();  // the row's index steps and switches too
  EXPECT_EQ(world.screen.Width(), 1920);
}

TEST_F(ResolutionBarTest, AWindowAtASizeNoModeHasShowsThatSize) {
  Settings& settings = *world.AddService(std::make_unique<Settings>(world.log, ""));
  ResolutionBar* bar = Make({{1920, 1080, 60}}, {1280, 720, 60});
  const std::vector<std::string> expected = {"1920 x 1080 @ 60Hz", "1280 x 720 @ 60Hz"};
  EXPECT_EQ(bar->settingsValuesGroup, expected);
  EXPECT_EQ(dropdown->value, 1);
  EXPECT_EQ(bar->valueText->text, "1280 x 720 @ 60Hz");
  bar->SetRes(false);  // the screen's mode is stored for the next launch
  EXPECT_EQ(world.screen.Width(), 1920);
  EXPECT_EQ(settings.GetInt(setting::kResolution.key, -1), 0);
  bar->SetRes(true);  // the window's own size is no mode: nothing stored to apply
  EXPECT_EQ(world.screen.Width(), 1280);
  EXPECT_FALSE(settings.HasKey(setting::kResolution.key));
}

TEST_F(ResolutionBarTest, NoUsableModeShowsTheCurrentWindowSize) {
  for (const auto& modes :
       {std::vector<Resolution>{}, std::vector<Resolution>{{640, 480, 60}, {720, 576, 50}}}) {
    ResolutionBar* bar = Make(modes, {1024, 640, 60});
    EXPECT_EQ(bar->settingsValuesGroup, std::vector<std::string>{"1024 x 640 @ 60Hz"});
    EXPECT_EQ(bar->valueText->text, "1024 x 640 @ 60Hz");
    bar->SetRes(true);  // one entry: stays on it
    EXPECT_EQ(world.screen.Width(), 1024);
  }
}

TEST(ButtonHelper, HoverAndPressRaiseTheSoundReactions) {
  World world;
  auto* reactions = world.CreateObject("Reactions")->AddComponent<ReactionController>();
  auto* plain = world.CreateObject("Plain")->AddComponent<ButtonHelper>();
  auto* quiet = world.CreateObject("Quiet")->AddComponent<ButtonHelper>();
  quiet->skipHover = true;
  const PointerEvent e;
  plain->OnPointerEnter(e);
  plain->OnPointerDown(e);
  quiet->OnPointerEnter(e);
  quiet->OnPointerDown(e);
  EXPECT_EQ(reactions->RaisedCount("UiButtonPlay"), 1);
  EXPECT_EQ(reactions->RaisedCount("UiButtonPress"), 2);
}

}  // namespace
}  // namespace diner
