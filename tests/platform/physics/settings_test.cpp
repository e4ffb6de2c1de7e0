/*
 * Checks that project settings load from JSON, that bad input is reported and replaced by
 * defaults, and that layer rules hold in a running world. Text passes through two stages:
 * ProjectSettings::Load reports file errors, then PhysicsSettings::From turns the result into
 * values and collects warnings. The table test drives both stages for every row, through a
 * temporary file written by Parse.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/physics/physics_settings.h"
#include "platform/physics/project_settings.h"
#include "tests/platform/physics/physics_fixture.h"

namespace diner {
namespace {

ProjectSettings Parse(const std::string& text, std::string& error) {
  const std::string path = ::testing::TempDir() + "project_settings_test.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded. The file name also matters, as one test expects it in the error
  // text.
  std::ofstream(path) << text;
  ProjectSettings s = ProjectSettings::Load(path, error);
  std::remove(path.c_str());
  return s;
}

TEST(ProjectSettings, TheProjectFileGivesTheGameItsLayerRules) {
  std::string error;
  const ProjectSettings project = ProjectSettings::LoadDefault(error);
  ASSERT_EQ(error, "");
  std::vector<std::string> warnings;
  const PhysicsSettings s = PhysicsSettings::From(project, warnings);
  EXPECT_TRUE(warnings.empty());
  EXPECT_FLOAT_EQ(s.fixedDeltaTime, 0.02f);
  EXPECT_FALSE(s.matrix.Collide(kBodyLayer, kHandLayer));
  EXPECT_TRUE(s.matrix.Collide(kHandLayer, kItemLayer));
  EXPECT_EQ(s.layerNames[kOutlinedLayer], "Highlighted");
}

TEST(ProjectSettings, BadFilesAndValuesFallBackToDefaultsWithAMessage) {
  struct Case {
    std::string text;
    const char* error;    // part of the load error, or "" for none
    const char* warning;  // part of a settings warning, or "" for none
  };
  // A row names the stage that must complain. Broken JSON or a wrong root gives a load error and
  // no warning; a bad value in a readable file gives a warning and no error.
  const Case cases[] = {
      {"{ \"physics\": ", "project_settings_test.json: line 1, column", ""},
      // Read with the project's JSON limits: deep nesting is refused, not a crash.
      {"{ \"physics\": " + std::string(100000, '['), "nesting deeper than 256 levels", ""},
      {"{ \"physics\": { \"solverIterations\": 1e30 } }", "", "physics.solverIterations"},
      {"{ \"physics\": { \"solverIterations\": 2.5 } }", "", "physics.solverIterations"},
      {"{ \"physics\": { \"fixedDeltaTime\": 1e39 } }", "", ""},
      {"[1, 2]", "expected an object", ""},
      {"{ \"physics\": { \"fixedDeltaTime\": -1 } }", "", "physics.fixedDeltaTime"},
      {"{ \"physics\": { \"gravity\": [0, 1] } }", "", "physics.gravity"},
      {"{ \"layers\": { \"ignoreCollisions\": [[3, 40]] } }", "", "ignoreCollisions"},
      {"{ \"layers\": { \"names\": { \"3\": \"Player\" }, \"ignoreCollisions\": [[\"Player\", "
       "\"Shelf\"]] } }",
       "", "ignoreCollisions"},
      {"{ \"layers\": { \"names\": { \"x\": \"Nope\" } } }", "", "layers.names.x"},
      {"// comments are fine\n{ \"physics\": { \"fixedDeltaTime\": 0.01 } }", "", ""},
  };
  for (const Case& c : cases) {
    std::string error;
    const ProjectSettings project = Parse(c.text, error);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    // Searching for an empty string succeeds in any text, so the check above proves nothing for
    // these rows and the error must be compared whole.
    if (!*c.error) {
      EXPECT_EQ(error, "") << c.text;
    }
    std::vector<std::string> warnings;
    const PhysicsSettings s = PhysicsSettings::From(project, warnings);
    if (*c.warning) {
      // One bad value must give one warning. The assertion also guards the index below, since it
      // leaves the test when the list is empty.
      ASSERT_EQ(warnings.size(), 1u) << c.text;
      EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
      EXPECT_FLOAT_EQ(s.gravity.y, -9.81f);
      EXPECT_GT(s.fixedDeltaTime, 0);
    } else {
      EXPECT_TRUE(warnings.empty()) << c.text;
    }
  }
}

TEST(LayerMatrix, IgnoringAPairAtRunTimeSeparatesItAtTheNextStep) {
  PhysicsFixture f;
  f.Floor(0);
  GameObject* box = f.Box("Box", Vector3(0, 0.5f, 0), Vector3::One(), true, kItemLayer);
  f.Run(0.5f);
  EXPECT_NEAR(box->Position().y, 0.5f, 0.02f);
  f.Physics().IgnoreLayerCollision(kDefaultLayer, kItemLayer);
  // Half a second of free fall is about 1.2 m, which takes the centre from 0.5 to roughly -0.7,
  // into the floor.
  f.Run(0.5f);
  EXPECT_LT(box->Position().y, 0);
  // Asked with the layers swapped, because the rule must hold in both orders.
  EXPECT_FALSE(f.Physics().LayersCollide(kItemLayer, kDefaultLayer));
}

}  // namespace
}  // namespace diner
