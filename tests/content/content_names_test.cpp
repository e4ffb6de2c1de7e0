// Scenes and templates write enums, layers and masks by name: a number still loads, but a
// renumbered enum or layer would then change what the file means without a word. Every scene
// loads without a warning: each template and asset it names is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/data/numbered_names.h"
#include "platform/data/template_library.h"
#include "platform/engine/engine_setup.h"
#include "tests/player/player_rig.h"

namespace diner {
namespace {

// The names of the files in content/`folder` ending in `suffix`, without it.
std::vector<std::string> Names(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() + "/" + folder)) {
    const std::string file = entry.path().filename().string();
    if (file.size() > suffix.size() && file.ends_with(suffix))
      names.push_back(file.substr(0, file.size() - suffix.size()));
  }
  return names;
}

TEST(ContentNames, ScenesAndTemplatesWriteEnumsLayersAndMasksByName) {
  std::vector<std::string> warnings;  // outlives the world that logs into it
  World world;
  InstallEngine(world, test::TestOptions());
  auto* numbers = world.AddService(std::make_unique<NumberedNames>());

  const std::vector<std::string> templates = Names("templates", ".json");
  const std::vector<std::string> scenes = Names("scenes", ".scene.json");
  ASSERT_FALSE(templates.empty());
  ASSERT_FALSE(scenes.empty());
  for (const std::string& name : templates)
    EXPECT_TRUE(world.assets.Get<Template>(name)) << "template " << name << " does not load";
  // A template or asset a scene names that is not there is an error or a warning of the load.
  world.log.AddListener([&warnings](const LogEntry& entry) {
    if (entry.type == LogType::Warning || entry.type == LogType::Error)
      warnings.push_back(entry.message);
  });
  for (const std::string& name : scenes) {
    // A scene of the app's own test types reads up to the first one of them only.
    warnings.clear();
    const std::string error = world.LoadSceneNow(name);
    if (error.find("unknown component type") == std::string::npos) {
      EXPECT_EQ(error, "") << "scene " << name;
      EXPECT_TRUE(warnings.empty()) << "scene " << name << ": " << warnings.front();
    }
  }

  std::string listed;
  for (const std::string& place : numbers->places)
    listed += "\n  " + place;
  EXPECT_TRUE(numbers->places.empty())
      << numbers->places.size() << " places write a number where a name would do:" << listed;
}

}  // namespace
}  // namespace diner
