// A throw-away content folder (scenes/, templates/) and a world with the data services.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/core/engine_options.h"
#include "platform/core/world.h"
#include "platform/data/data_module.h"

namespace diner {

// gtest builds a new fixture object for each test, so every test starts with its own folder and
// its own world. Tests write files with Scene and Template first and load them through world_
// afterwards.
class ContentFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The pid keeps test processes that run side by side apart, and the counter keeps fixtures
    // within one process apart: process 4242 gets diner-data-4242-1, then diner-data-4242-2.
    root_ = std::filesystem::temp_directory_path() /
            ("diner-data-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // A run that died before TearDown leaves its folder behind, and a later process can get the
    // same pid.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "content/scenes");
    std::filesystem::create_directories(root_ / "content/templates");
    ::setenv("DINER_CONTENT_DIR", (root_ / "content").c_str(), 1);
    // The layer names scene files may use.
    Write(
        "project_settings.json",
        R"({ "layers": { "names": { "0": "Default", "6": "Interactable", "8": "Highlighted" } } })");
    EngineOptions options;
    options.dataDir = (root_ / "data").string();
    world_ = std::make_unique<World>();
    InstallData(*world_, options);
  }
  void TearDown() override {
    // The world goes first, while its folder and the variable still exist.
    world_.reset();
    ::unsetenv("DINER_CONTENT_DIR");
    std::filesystem::remove_all(root_);
  }

  void Write(const std::string& relative, const std::string& text) {
    // The temporary stream closes at the semicolon, so the text is written out before a test loads
    // it.
    std::ofstream(root_ / "content" / relative, std::ios::binary) << text;
  }
  void Scene(const std::string& name, const std::string& text) {
    Write("scenes/" + name + ".scene.json", text);
  }
  void Template(const std::string& name, const std::string& text) {
    Write("templates/" + name + ".json", text);
  }

  std::filesystem::path root_;
  std::unique_ptr<World> world_;
};

}  // namespace diner
