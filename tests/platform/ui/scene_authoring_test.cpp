/*
 * Loads a menu from scene text and checks that fields and event calls written there reach the live
 * controls. The text goes to a temporary file, the world loads it, and the controls are found by
 * path. One PointerJournal serves as the target of both the button and the slider, so its count
 * rises across the two steps.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/data/data_module.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "tests/platform/ui/ui_fixture.h"

namespace diner {
namespace {

// A menu as authors write it: every control's fields and events come from the file.
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Target", "components": [ { "type": "PointerJournal" } ] },
    { "name": "Menu", "components": [
        { "type": "Canvas", "referenceWidth": 1920, "referenceHeight": 1080 } ],
      "children": [
        { "name": "Start", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "pivot": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [300, 80] },
            { "type": "Image", "color": "#FF000080" },
            { "type": "Button", "onClick": [
                { "target": "/Target", "type": "PointerJournal", "operation": "Count" } ] } ],
          "children": [
            { "name": "Caption", "components": [
                { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                  "sizeDelta": [0, 0] },
                { "type": "Label", "text": "<color=#FFCC00>开始</color>", "fontSize": 40,
                  "alignment": 4 } ] } ] },
        { "name": "Volume", "components": [
            { "type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 40] },
            { "type": "Slider", "minValue": 0.0001, "maxValue": 1, "value": 1,
              "onValueChangedCalls": [
                { "target": "/Target", "type": "PointerJournal", "operation": "Count" } ] } ] },
        { "name": "Input", "components": [
            { "type": "RectTransform", "sizeDelta": [600, 60] },
            { "type": "TextInput", "placeholder": "command", "characterLimit": 40 } ] }
      ] }
  ]
})";

TEST_F(UiTest, ScenesAuthorTheControlsAndTheirEvents) {
  // The fixture's constructor installs only the interface, so the data module is added here before
  // the scene is loaded.
  InstallData(world, EngineOptions{});
  const std::string path = testing::TempDir() + "ui_menu.scene.json";
  // The stream is a temporary that closes at the end of this statement, so the text is fully
  // written before the load reads it.
  std::ofstream(path) << kScene;
  // The result is compared with an empty string, so a failed load prints the returned text and
  // stops before the lookups.
  ASSERT_EQ(world.LoadSceneNow(path), "");

  GameObject* start = world.Find("/Menu/Start");
  ASSERT_TRUE(start);
  // The alpha byte in "#FF000080" is hex 80, which is 128 of 255.
  EXPECT_EQ(start->GetComponent<Image>()->color.a, 128 / 255.0f);
  // The scene gives the alignment as the number 4, which must arrive as this enum value.
  EXPECT_EQ(world.Find("/Menu/Start/Caption")->GetComponent<Label>()->alignment,
            TextAnchor::MiddleCenter);
  auto* counter = world.Find("/Target")->GetComponent<PointerJournal>();
  // Start covers x 100 to 400 and y 100 to 180, so the point lies inside it. A count of exactly 1
  // also shows that loading the slider's value of 1 fired no call.
  Click(150, 120);
  EXPECT_EQ(counter->count, 1);

  auto* slider = world.Find("/Menu/Volume")->GetComponent<Slider>();
  // The value moves from 1 to 0.5, inside the authored range, and the change raises the same
  // counter to 2.
  slider->SetValue(0.5f);
  EXPECT_EQ(counter->count, 2);
  EXPECT_EQ(world.Find("/Menu/Input")->GetComponent<TextInput>()->characterLimit, 40);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace diner
