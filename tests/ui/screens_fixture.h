// The menu room in a headless world with its own data directory, restartable as a player
// quitting and launching again would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "platform/engine/engine_setup.h"
#include "ui/ui_controller.h"

namespace diner::test {

class ScreensTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '-';
    dataDir = ::testing::TempDir() + "diner-screens-" + name;
    std::filesystem::remove_all(dataDir);
    Launch();
  }
  void TearDown() override { world.reset(); }

  // A new world on the same data directory, up to the end of the main menu's fade.
  void Launch(const std::string& scene = "menu_room") {
    world.reset();
    world = std::make_unique<World>();
    EngineOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    InstallEngine(*world, options);
    ASSERT_EQ(world->LoadSceneNow(scene), "");
    Run(0.6f);
    ui = UIController::instance.Get();
    ASSERT_NE(ui, nullptr);
  }
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i)
      world->Frame(kFrame);
  }
  // Down for one frame, up in the next.
  void Tap(Key key) {
    world->input.SetKeyState(key, true);
    world->Frame(kFrame);
    world->input.SetKeyState(key, false);
    world->Frame(kFrame);
  }
  void Click() {
    world->input.SetButtonState(0, true);
    world->Frame(kFrame);
    world->input.SetButtonState(0, false);
    world->Frame(kFrame);
  }
  bool Shown(const char* path) const {
    const GameObject* object = world->Find(path);
    return object && object->ActiveInHierarchy();
  }
  Settings& Stored() const { return *world->GetService<Settings>(); }
  // Warnings logged since `from`.
  int WarningsSince(size_t from, const std::string& containing) const {
    int count = 0;
    const auto& history = world->log.History();
    for (size_t i = from; i < history.size(); ++i)
      if (history[i].type == LogType::Warning &&
          history[i].message.find(containing) != std::string::npos)
        ++count;
    return count;
  }

  std::string dataDir;
  std::unique_ptr<World> world;
  UIController* ui = nullptr;
};

}  // namespace diner::test
